#pragma once

#include "engine/math.h"

namespace engine {

class Canvas;

// A pointer event as UI handlers see it, in output pixels (y down).
struct PointerData {
  Vec2 position;             // where the pointer is now
  Vec2 pressPosition;        // where it went down
  Vec2 delta;                // movement since the previous event of this press
  Canvas* canvas = nullptr;  // the canvas the press landed in
};

// Implemented by UI components that take presses and clicks. A press goes to the nearest one at or
// above the graphic that was hit; the click follows when the pointer is released over that same
// handler without having started a drag elsewhere.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void pointerDown(const PointerData&) {}
  virtual void pointerUp(const PointerData&) {}
  virtual void pointerClick(const PointerData&) {}
};

// Implemented by UI components that follow drags (lists, sliders): the nearest one at or above the
// pressed graphic gets the drag once the pointer has moved far enough.
class DragTarget {
 public:
  virtual ~DragTarget() = default;
  virtual void beginDrag(const PointerData&) {}
  virtual void drag(const PointerData&) {}
  virtual void endDrag(const PointerData&) {}
};

}  // namespace engine
