#include <gtest/gtest.h>

#include <cstdlib>
#include <future>

#include "audio_support.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/background_output.h"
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

// The SDL output opened in the background, held shut until the test lets it open.
class HeldOpening {
 public:
  HeldOpening()
      : output_([this] {
          opened_.wait();
          return openSdlAudioOutputOnOwnThread();
        }) {}
  ~HeldOpening() { open(); }
  BackgroundAudioOutput& output() { return output_; }
  void open() {
    if (!released_) release_.set_value();
    released_ = true;
  }

 private:
  std::promise<void> release_;
  std::shared_future<void> opened_ = release_.get_future().share();
  bool released_ = false;
  BackgroundAudioOutput output_;  // last: its opening waits on the members above
};

// A half-second tone and the output, held shut; SDL's driver is chosen before it opens.
class HeldOutputTest : public ::testing::Test {
 protected:
  HeldOutputTest() { assets.wav("tone.wav", 0.5); }
  std::shared_ptr<const SoundData> tone() { return output.load(assets.dir() / "tone.wav"); }

  TempAssets assets;
  LogCapture log;
  HeldOpening held;
  BackgroundAudioOutput& output = held.output();
};

TEST_F(HeldOutputTest, SoundsAskedForBeforeTheDeviceOpensPlayOnceItIs) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto data = tone();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->length(), 0);  // not decoded yet
  const AudioClip clip{"tone", data};
  const VoiceId music = output.play({clip, true, 1, 0.5f, "Music"});
  const VoiceId click = output.play({clip, true, 1, 0.5f, "Click"});
  ASSERT_NE(music, 0u);
  EXPECT_NE(music, click);
  EXPECT_TRUE(output.isPlaying(music));  // waiting for the device
  output.setGain(music, 0.2f);
  output.stop(click);
  EXPECT_FALSE(output.isPlaying(click));

  held.open();
  ASSERT_TRUE(output.waitUntilOpen()) << (log.lines().empty() ? "" : log.lines().front().text);
  EXPECT_TRUE(output.isPlaying(music));  // now on the device
  EXPECT_FALSE(output.isPlaying(click));
  EXPECT_NEAR(data->length(), 0.5, 0.01);
  const VoiceId later = output.play({clip, true, 1, 1, "Later"});  // the early clip, after the opening
  EXPECT_TRUE(output.isPlaying(later));
  output.stop(music);
  EXPECT_FALSE(output.isPlaying(music));
  EXPECT_TRUE(output.isPlaying(later));
  const auto fresh = tone();
  ASSERT_TRUE(fresh);
  EXPECT_NEAR(fresh->length(), 0.5, 0.01);
  EXPECT_EQ(log.count(LogLevel::Warning), 0u);
}

TEST_F(HeldOutputTest, NoDeviceLeavesTheEarlySoundsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const auto data = tone();
  ASSERT_TRUE(data);
  const VoiceId early = output.play({{"tone", data}, true, 1, 1, "Music"});
  EXPECT_TRUE(output.isPlaying(early));
  held.open();
  EXPECT_FALSE(output.waitUntilOpen());
  EXPECT_FALSE(output.isPlaying(early));
  const auto later = tone();
  ASSERT_TRUE(later);  // as a platform without sound: the clip is there and plays nothing
  EXPECT_EQ(output.play({{"tone", later}, false, 1, 1, "Click"}), 0u);
  output.stop(early);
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
