#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_support.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/backend/headless_backend.h"
#include "engine/backend/sdl_audio_output.h"
#include "engine/engine.h"
#include "engine/log.h"

using namespace engine;

namespace {

// The SDL2_mixer output on SDL's "dummy" driver, which mixes without a sound device.
TEST(SdlAudioOutput, PlaysStopsAndReportsLengthOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  TempAssets assets;
  assets.wav("tone.wav", 0.5);
  LogCapture log;
  auto output = openSdlAudioOutput();
  ASSERT_TRUE(output) << (log.lines().empty() ? "" : log.lines().front().text);
  auto data = output->load(assets.dir() / "tone.wav");
  ASSERT_TRUE(data);
  EXPECT_NEAR(data->length(), 0.5, 0.01);
  EXPECT_FALSE(output->load(assets.dir() / "missing.wav"));
  const AudioClip clip{"tone", data};
  const VoiceId a = output->play({clip, true, 1, 0.5f, "A"});
  const VoiceId b = output->play({clip, true, 1, 0.5f, "B"});
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(output->isPlaying(a));
  output->setGain(a, 0.1f);
  output->stop(a);
  EXPECT_FALSE(output->isPlaying(a));
  EXPECT_TRUE(output->isPlaying(b));
  output->stop(a);                                                        // twice: ignored
  for (int i = 0; i < 40; ++i) output->play({clip, true, 1, 1, "many"});  // more than the first channels
  EXPECT_TRUE(output->isPlaying(b));
  EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST(SdlAudioOutput, NoDeviceMeansSilenceWithOneWarning) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  EXPECT_FALSE(openSdlAudioOutput());
  EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

// A platform without sound: clips still load and sources play silently.
class SoundlessBackend : public HeadlessBackend {
 public:
  std::unique_ptr<AudioOutput> createAudioOutput() override { return nullptr; }
};

TEST(Audio, PlatformWithoutOutputIsSilent) {
  TempAssets assets;
  assets.wav("Sounds/Drum.wav", 0.5);
  LogCapture log;
  EngineConfig config;
  config.assetsDir = assets.dir();
  config.dataDir = assets.dir() / "data";
  Engine engine(std::make_unique<SoundlessBackend>(), config);
  auto& source = engine.createObject("Drums").addComponent<AudioSource>();
  source.setClip("Sounds/Drum");
  ASSERT_TRUE(source.clip());
  source.play();
  EXPECT_FALSE(source.isPlaying());
  engine.step();
  EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

}  // namespace
