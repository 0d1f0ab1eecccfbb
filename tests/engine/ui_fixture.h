#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

// A test engine with a screen-space canvas. The screen is the reference 2000×1080, so canvas units
// are pixels with y flipped: a point (x, y) of the canvas is (x, 1080 − y) on the screen.
class UiFixture : public ::testing::Test {
 protected:
  engine::TestEngine t;
  engine::GameObject& canvas = makeCanvas();

  engine::GameObject& makeCanvas() {
    engine::GameObject& c = t.create("Canvas");
    c.addComponent<engine::Canvas>();
    return c;
  }

  // An image whose bottom-left corner is at `at` (canvas units of the parent), of the given size.
  engine::GameObject& box(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = parent.addChild(std::move(name));
    auto& rt = engine::RectTransform::of(o);
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = size;
    rt.setAnchoredPosition(at);
    o.addComponent<engine::Image>();
    return o;
  }

  // A button that appends its name to `clicks`.
  engine::Button& button(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject& o = box(parent, name, at, size);
    auto& b = o.addComponent<engine::Button>();
    b.onClick.connect([this, name] { clicks.push_back(name); });
    return b;
  }

  static engine::Vec2 screen(float x, float y) { return {x, 1080 - y}; }

  std::vector<std::string> clicks;
};
