#pragma once

#include <string>
#include <vector>

namespace engine {

// One sound started or stopped on the headless backend.
struct SoundRecord {
  enum class Kind { Play, Stop };
  Kind kind;
  std::string clip;    // asset path of the clip
  std::string source;  // path of the source's object
  float volume;        // the source's volume
  float gain;          // through the master volume (of the play)
  bool loop;
  double time;  // the backend's clock
};

// What the headless backend's sound output and device services were asked to do, for tests;
// and what they answer.
struct HeadlessRecords {
  std::vector<SoundRecord> sounds;
  std::vector<std::string> openedUrls;
  std::vector<int> vibrations;  // milliseconds of each
  int quits = 0;
  std::string preferredLanguage = "en";
};

}  // namespace engine
