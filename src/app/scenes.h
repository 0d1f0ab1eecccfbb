#pragma once

#include <functional>

#include "engine/engine.h"

// The client's two scenes: "Menu" (sign-in and menu) and "Game" (one match). The match hands its
// scene builder in; without one, "Game" holds only the camera and the start-up object.
using SceneBuilder = std::function<void(engine::Engine&)>;
void registerScenes(engine::Engine& game, SceneBuilder gameScene = {});
