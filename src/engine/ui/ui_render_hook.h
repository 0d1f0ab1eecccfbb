#pragma once

namespace engine {

class Engine;

// Draws the UI with every frame: world-space canvases in the world pass (over the sprites),
// screen-space canvases in the overlay pass. Once per engine; later calls do nothing.
void installUiRendering(Engine& engine);

}  // namespace engine
