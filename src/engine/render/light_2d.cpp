/*
 * Enters each light in its RenderSystem list while enabled; drawLights reads the fields when it
 * draws, so changing them needs no call.
 */
#include "engine/render/light_2d.h"

#include "engine/engine.h"
#include "engine/render/render_system.h"

namespace engine {

void GlobalLight2D::onEnable() { RenderSystem::of(engine()).add(*this); }
void GlobalLight2D::onDisable() { RenderSystem::of(engine()).remove(*this); }
void PointLight2D::onEnable() { RenderSystem::of(engine()).add(*this); }
void PointLight2D::onDisable() { RenderSystem::of(engine()).remove(*this); }

}  // namespace engine
