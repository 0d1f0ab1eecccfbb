#pragma once

#include "engine/anim/tintable.h"
#include "engine/component.h"
#include "support/test_engine.h"

// A colour-bearing component for animation tests.
class TintBox : public engine::Component, public engine::Tintable {
 public:
  engine::Color tint() const override { return color; }
  void setTint(engine::Color c) override { color = c; }
  engine::Color color = engine::Color::white();
};

// Runs one frame that lasts exactly `seconds` (exact binary fractions keep frame boundaries exact).
inline void stepBy(engine::TestEngine& t, double seconds) {
  t.backend().advanceClock(seconds);
  t->step();
}

// Runs `count` frames of exactly `seconds` each.
inline void stepsOf(engine::TestEngine& t, double seconds, int count) {
  for (int i = 0; i < count; ++i) stepBy(t, seconds);
}
