#pragma once

#include <cstdint>

namespace engine {

// Frame timing, updated by the engine at the start of every frame.
struct Time {
  double deltaTime = 0;         // duration of the last frame, seconds (clamped to maxDeltaTime)
  double time = 0;              // sum of frame durations since the engine started
  std::int64_t frameCount = 0;  // frames started so far; the first frame is 1
  int targetFrameRate = 60;     // frames per second the loop aims for (real backends only)
  double maxDeltaTime = 1.0 / 3.0;
};

}  // namespace engine
