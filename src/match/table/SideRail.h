#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/rect_transform.h"

// A stack of the match's small widgets (countdown, counters, bubbles, notices) kept where the house
// leaves room on one side: beside the doors of the middle floors or, on a screen too narrow for that,
// above the top floor, beside the middle column. Each widget keeps its slot whether it is shown or not,
// so nothing moves when one appears; the stack shrinks to the room it has. Laid out again whenever
// the screen or the view changes.
class SideRail : public engine::Component {
 public:
  bool right = true;
  float width = 300;  // the stack's width, as its widgets are made
  float spacing = 16;
  float margin = 12;      // from the screen's edge
  float minScale = 0.8f;  // beside the doors only when the stack keeps at least this scale there

  // Creates the rail under the canvas object.
  static SideRail& create(engine::GameObject& canvas, std::string name, bool right);
  // Moves the widget into the rail, as its next slot (from the top beside the doors; from the edge inwards above them).
  void add(engine::GameObject& widget);
  // Lays the rail out now (the update does it when something changed).
  void layOut();

 protected:
  void update() override;

 private:
  std::vector<engine::Handle<engine::GameObject>> _items;
  // The bands the rail was last laid out in.
  engine::CanvasRect _side{-1, -1, -1, -1}, _top{-1, -1, -1, -1};
};
