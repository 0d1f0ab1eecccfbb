#pragma once

#include "support/test_engine.h"

// Runs one frame that lasts exactly `seconds` (exact binary fractions keep frame boundaries exact).
inline void stepBy(engine::TestEngine& t, double seconds) {
  t.backend().advanceClock(seconds);
  t->step();
}

// Runs `count` frames of exactly `seconds` each.
inline void stepsOf(engine::TestEngine& t, double seconds, int count) {
  for (int i = 0; i < count; ++i) stepBy(t, seconds);
}
