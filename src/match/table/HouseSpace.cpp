/*
 * Turns the house's door places into free areas of a canvas. extentOf folds the places, in world
 * units, into the edges of a few door groups, and viewOf fetches the main camera and the canvas
 * size. The public functions combine the two and convert the edges through toCanvas. Nothing is
 * cached, so a call reflects the doors and the camera as they are at that moment.
 */
#include "match/table/HouseSpace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "match/table/BackGround.h"

namespace housespace {

namespace {

// A door about its place, in world units: the frame, the number plaque above it and the strip of the
// earlier actions below it, with a little room round them.
constexpr float halfWidth = 0.8f, above = 1.12f, below = 1.42f;

// World-space edges that extentOf moves door by door. They start at the far end of the float
// range, opposite to the direction of their fold, so the first door that counts replaces the start
// value.
struct Extent {
  float innerLeft = -std::numeric_limits<float>::max();  // the inner doors' edges, either side of the middle
  float innerRight = std::numeric_limits<float>::max();
  float middleLeft = std::numeric_limits<float>::max();  // the outer edges of the middle floors' doors
  float middleRight = -std::numeric_limits<float>::max();
  float topFloorBottom = std::numeric_limits<float>::max();
  float topFloorTop = -std::numeric_limits<float>::max();
  float bottomFloorTop = -std::numeric_limits<float>::max();
};

std::optional<Extent> extentOf(engine::Engine& engine) {
  const BackGround* house = engine.findObjectOfType<BackGround>();
  if (!house || house->arPlaceseForCitizens.empty()) return std::nullopt;
  Extent e;
  for (std::size_t i = 0; i < house->arPlaceseForCitizens.size(); ++i) {
    const engine::GameObject* place = house->arPlaceseForCitizens[i].get();
    if (!place) continue;
    const engine::Vec3 p = place->transform().position();
    // Slots count from 1 and the vector from 0, so index 0 is slot 1. A null place is skipped but
    // keeps its index, so the slots after it still map to the right floor.
    const BackGround::Floor floor = BackGround::floorOfSlot(static_cast<int>(i) + 1);
    // The door nearest the middle wins: left doors at x -3 and -1 have right edges -2.2 and -0.2,
    // so innerLeft becomes -0.2. A door at exactly 0 counts as a right one.
    if (p.x < 0) e.innerLeft = std::max(e.innerLeft, p.x + halfWidth);
    else e.innerRight = std::min(e.innerRight, p.x - halfWidth);
    if (floor.flor == 2 || floor.flor == 3) {
      if (p.x < 0) e.middleLeft = std::min(e.middleLeft, p.x - halfWidth);
      else e.middleRight = std::max(e.middleRight, p.x + halfWidth);
    }
    if (floor.flor == 4) {
      e.topFloorBottom = std::min(e.topFloorBottom, p.y - below);
      e.topFloorTop = std::max(e.topFloorTop, p.y + above);
    }
    if (floor.flor == 1) e.bottomFloorTop = std::max(e.bottomFloorTop, p.y + above);
  }
  return e;
}

// A world point in canvas units.
engine::Vec2 toCanvas(const engine::Camera& camera, const engine::Canvas& canvas, float x, float y) {
  return canvas.screenToCanvas(camera.worldToScreen({x, y, 0}));
}

struct View {
  const engine::Camera* camera;
  engine::Vec2 size;  // the canvas in canvas units
};

// A 1920 x 1080 screen at 1.5 pixels per unit gives a canvas of 1280 x 720 units. The checks come
// first because the scale is a divisor.
std::optional<View> viewOf(engine::Engine& engine, const engine::Canvas& canvas) {
  const engine::Camera* camera = engine::Camera::main(engine);
  const engine::ScreenSize screen = engine.backend().screenSize();
  if (!camera || screen.width <= 0 || screen.height <= 0 || canvas.pixelsPerUnit() <= 0) return std::nullopt;
  return View{camera,
              {static_cast<float>(screen.width) / canvas.pixelsPerUnit(),
               static_cast<float>(screen.height) / canvas.pixelsPerUnit()}};
}

}  // namespace

// Unlike the bands' sizes, the difference is not clamped: inner columns that overlap give a
// negative width.
std::optional<float> middleGap(engine::Engine& engine, const engine::Canvas& canvas) {
  const auto e = extentOf(engine);
  const auto view = viewOf(engine, canvas);
  if (!e || !view) return std::nullopt;
  return toCanvas(*view->camera, canvas, e->innerRight, 0).x - toCanvas(*view->camera, canvas, e->innerLeft, 0).x;
}

std::optional<engine::CanvasRect> sideBand(engine::Engine& engine, const engine::Canvas& canvas, bool right) {
  const auto e = extentOf(engine);
  const auto view = viewOf(engine, canvas);
  if (!e || !view) return std::nullopt;
  const engine::Vec2 inner = toCanvas(*view->camera, canvas, right ? e->middleRight : e->middleLeft, e->topFloorBottom);
  const float bottom = toCanvas(*view->camera, canvas, 0, e->bottomFloorTop).y;
  const float x0 = right ? inner.x : 0;
  const float x1 = right ? view->size.x : inner.x;
  // With the inner edge at x 900 on a canvas 1280 wide, the right band is 380 wide. If the doors
  // reach past the screen's edge, the clamp gives an empty band instead of a negative one.
  return engine::CanvasRect{x0, bottom, std::max(0.0f, x1 - x0), std::max(0.0f, inner.y - bottom)};
}

std::optional<engine::CanvasRect> topBand(engine::Engine& engine, const engine::Canvas& canvas, bool right,
                                          float fromCentre) {
  const auto e = extentOf(engine);
  const auto view = viewOf(engine, canvas);
  if (!e || !view) return std::nullopt;
  const float bottom = toCanvas(*view->camera, canvas, 0, e->topFloorTop).y;
  // With a canvas 1280 wide and fromCentre 200, the right band runs from 840 to 1280 and the left
  // one from 0 to 440.
  const float middle = view->size.x / 2;
  const float x0 = right ? middle + fromCentre : 0;
  const float x1 = right ? view->size.x : middle - fromCentre;
  return engine::CanvasRect{x0, bottom, std::max(0.0f, x1 - x0), std::max(0.0f, view->size.y - bottom)};
}

}  // namespace housespace
