#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace engine {
class Canvas;
class Engine;
}  // namespace engine

// Where the house leaves the screen free for the match's widgets: parts of a screen-space canvas (in
// canvas units, y up from its bottom left) that no door reaches with its frame, its number, its marks
// or its tap area. Read from the main camera and the door places of the scene's house; none when the
// scene has no house or no camera.
namespace housespace {

// The width of the gap between the two inner door columns, across the middle of the house.
std::optional<float> middleGap(engine::Engine& engine, const engine::Canvas& canvas);
// On one side of the house: from the doors of the two middle floors out to the screen's edge, between
// the top floor's doors and the bottom floor's.
std::optional<engine::CanvasRect> sideBand(engine::Engine& engine, const engine::Canvas& canvas, bool right);
// On one side: above the top floor's doors, from `fromCentre` canvas units beside the screen's middle
// out to the edge.
std::optional<engine::CanvasRect> topBand(engine::Engine& engine, const engine::Canvas& canvas, bool right,
                                          float fromCentre);

}  // namespace housespace
