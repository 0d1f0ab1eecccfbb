/*
 * Drives AudioSource and Audio through the headless backend, which keeps a record for each sound
 * started or stopped instead of making it heard. A test builds a Fixture, sets a clip, acts on the
 * source or its object, lets engine time pass and then compares the records, or their text form
 * from journal(), with what it expects. Time moves only when a test runs frames, so a clip's end
 * and a delayed start fall at predictable moments. The teardown test uses its own output and
 * backend to watch the order of destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio_support.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// A test engine over an assets folder holding "Sounds/Drum.wav" (1 s), "Sounds/Gong.ogg" (only
// its signature: the headless output does not decode) and "Sounds/Broken.wav".
struct Fixture {
  // Declared before the engine, so the folder is removed after the engine is gone.
  TempAssets assets;
  std::unique_ptr<TestEngine> t;
  GameObject* object = nullptr;
  AudioSource* source = nullptr;

  Fixture() {
    assets.wav("Sounds/Drum.wav", 1.0);
    assets.file("Sounds/Gong.ogg", std::string("OggS") + std::string(60, '\0'));
    assets.file("Sounds/Broken.wav", "not a sound");
    // The engine comes last, when the folder already holds its files.
    t = std::make_unique<TestEngine>(TestEngineOptions{.assetsDir = assets.dir()});
    object = &t->create("Panel").addChild("Drums");
    source = &object->addComponent<AudioSource>();
  }
  Audio& audio() { return Audio::of(t->engine()); }
  // A reference to the backend's own list, so later calls see records added since.
  std::vector<SoundRecord>& sounds() { return t->backend().records().sounds; }
  // "play Sounds/Drum @0.5" and "stop Sounds/Drum @1"
  std::vector<std::string> journal() {
    std::vector<std::string> out;
    for (const auto& s : sounds()) {
      char time[32];
      // Rounds to whole milliseconds so that summed frame times print cleanly: 0.4999999 becomes
      // "0.5", and %g writes 1.0 as "1".
      std::snprintf(time, sizeof time, "%g", std::round(s.time * 1000) / 1000);
      out.push_back(std::string(s.kind == SoundRecord::Kind::Play ? "play " : "stop ") + s.clip + " @" + time);
    }
    return out;
  }
};

TEST(AudioClips, FoundByPathWithOggThenWavAndCachedPerPath) {
  Fixture f;
  const AudioClipPtr drum = f.audio().clip("Sounds/Drum");
  ASSERT_TRUE(drum);
  EXPECT_EQ(drum->path, "Sounds/Drum");
  EXPECT_NEAR(drum->length(), 1.0, 1e-9);
  // The same pointer comes back, not merely an equal clip.
  EXPECT_EQ(f.audio().clip("Sounds/Drum"), drum);
  EXPECT_TRUE(f.audio().clip("Sounds/Gong"));
  EXPECT_TRUE(f.audio().clip("Sounds/Drum.wav"));
  EXPECT_TRUE(f.t->warnings().empty());
}

TEST(AudioClips, MissingOrUnreadableWarnOncePerPath) {
  struct Case {
    const char* path;
    const char* warning;
  };
  const Case cases[] = {
      {"Sounds/Nothing", "No sound \"Sounds/Nothing\""},
      {"Sounds/Broken", "cannot be read"},
      {"../Sounds/Drum", "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new engine for each path, so the warning count starts from zero.
    Fixture f;
    EXPECT_FALSE(f.audio().clip(c.path));
    f.source->setClip(c.path);
    f.source->play();
    // The path is asked for twice, by clip() and by setClip(), and then played, yet it is reported
    // once.
    ASSERT_EQ(f.t->warnings().size(), 1u);
    EXPECT_NE(f.t->warnings()[0].find(c.warning), std::string::npos) << f.t->warnings()[0];
    EXPECT_FALSE(f.source->isPlaying());
    EXPECT_TRUE(f.sounds().empty());
  }
}

TEST(AudioSource, PlayRecordsClipSourceVolumeAndTime) {
  Fixture f;
  f.t->frames(3);
  f.source->setClip("Sounds/Drum");
  f.source->setVolume(0.35f);
  f.source->play();
  ASSERT_EQ(f.sounds().size(), 1u);
  const SoundRecord& s = f.sounds()[0];
  EXPECT_EQ(s.kind, SoundRecord::Kind::Play);
  EXPECT_EQ(s.clip, "Sounds/Drum");
  EXPECT_EQ(s.source, "Panel/Drums");
  EXPECT_FLOAT_EQ(s.volume, 0.35f);
  EXPECT_FLOAT_EQ(s.gain, 0.35f);
  EXPECT_FALSE(s.loop);
  // Frames have passed but no time since the third, so the record carries the clock of that frame.
  EXPECT_DOUBLE_EQ(s.time, 3 * TestEngine::frameTime);
  EXPECT_TRUE(f.source->isPlaying());
}

TEST(AudioSource, OneShotEndsAfterItsLengthLoopDoesNot) {
  Fixture f;
  f.source->setClip("Sounds/Drum");
  f.source->play();
  // 0.9 s is still inside the 1 s clip; the next 0.2 s brings it to 1.1 s, past the end.
  f.t->seconds(0.9);
  EXPECT_TRUE(f.source->isPlaying());
  f.t->seconds(0.2);
  EXPECT_FALSE(f.source->isPlaying());
  f.source->stop();  // nothing left to stop: no record
  f.source->setLoop(true);
  f.source->play();
  f.t->seconds(3);
  EXPECT_TRUE(f.source->isPlaying());
  // The two records are the two plays. Running out by itself leaves no stop record, and neither
  // does stopping a source that has already ended.
  EXPECT_EQ(f.sounds().size(), 2u);
  EXPECT_TRUE(f.sounds()[1].loop);
}

TEST(AudioSource, StopsAndRestarts) {
  // One action applied to a source that is already playing, with the whole journal expected
  // afterwards. No frame runs in between, so the times are all 0 and the effects must be
  // immediate.
  struct Case {
    const char* what;
    void (*act)(Fixture&);
    std::vector<std::string> journal;
    bool playing;
  };
  const std::vector<Case> cases = {
      {"stop", [](Fixture& f) { f.source->stop(); }, {"play Sounds/Drum @0", "stop Sounds/Drum @0"}, false},
      {"play again starts over",
       [](Fixture& f) { f.source->play(); },
       {"play Sounds/Drum @0", "stop Sounds/Drum @0", "play Sounds/Drum @0"},
       true},
      {"rewind while playing",
       [](Fixture& f) { f.source->rewind(); },
       {"play Sounds/Drum @0", "stop Sounds/Drum @0", "play Sounds/Drum @0"},
       true},
      {"rewind when stopped stays stopped",
       [](Fixture& f) {
         // A rewind restarts a sound only while it plays; after this stop it must add no record.
         f.source->stop();
         f.source->rewind();
       },
       {"play Sounds/Drum @0", "stop Sounds/Drum @0"},
       false},
      {"object hidden",
       [](Fixture& f) { f.object->setActive(false); },
       {"play Sounds/Drum @0", "stop Sounds/Drum @0"},
       false},
      {"parent hidden",
       [](Fixture& f) { f.object->parent()->setActive(false); },
       {"play Sounds/Drum @0", "stop Sounds/Drum @0"},
       false},
      {"component disabled",
       [](Fixture& f) { f.source->setEnabled(false); },
       {"play Sounds/Drum @0", "stop Sounds/Drum @0"},
       false},
      {"object destroyed",
       [](Fixture& f) { f.t->engine().destroyImmediate(*f.object); },
       {"play Sounds/Drum @0", "stop Sounds/Drum @0"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.source->setClip("Sounds/Drum");
    f.source->play();
    // Destroying the object takes the source with it, so f.source must not be read afterwards. The
    // journal belongs to the backend and can still be checked.
    const bool alive = std::string(c.what) != "object destroyed";
    c.act(f);
    EXPECT_EQ(f.journal(), c.journal);
    if (alive) {
      EXPECT_EQ(f.source->isPlaying(), c.playing);
    }
  }
}

TEST(AudioSource, HiddenSourceDoesNotPlay) {
  Fixture f;
  f.source->setClip("Sounds/Drum");
  f.object->setActive(false);
  f.source->play();
  // A delayed start asked for while hidden is dropped, not kept until the object is shown: the
  // full second below would be long enough for it to fire.
  f.source->playDelayed(0.1);
  f.object->setActive(true);
  f.t->seconds(1);
  EXPECT_TRUE(f.sounds().empty());
}

TEST(AudioSource, DelayedPlayStartsAfterItsDelayWithTheClipSetAtOnce) {
  Fixture f;
  f.t->frames(1);
  f.source->setClip("Sounds/Drum");
  f.source->setVolume(0.7f);
  f.source->playDelayed(0.7);
  EXPECT_TRUE(f.source->isWaitingToPlay());
  // 0.65 s is short of the 0.7 s delay, and the further 0.1 s makes 0.75 s, which is past it.
  f.t->seconds(0.65);
  EXPECT_TRUE(f.sounds().empty());
  EXPECT_FALSE(f.source->isPlaying());
  f.t->seconds(0.1);
  ASSERT_EQ(f.sounds().size(), 1u);
  EXPECT_FLOAT_EQ(f.sounds()[0].volume, 0.7f);
  // A delayed sound starts on a frame, not between two, so it may miss the exact moment by up to
  // one frame.
  EXPECT_NEAR(f.sounds()[0].time, TestEngine::frameTime + 0.7, TestEngine::frameTime + 1e-9);
  EXPECT_TRUE(f.source->isPlaying());
  EXPECT_FALSE(f.source->isWaitingToPlay());
}

TEST(AudioSource, DelayedPlayDroppedByStopOrHiding) {
  for (bool hide : {false, true}) {
    SCOPED_TRACE(hide ? "hidden" : "stopped");
    Fixture f;
    f.source->setClip("Sounds/Drum");
    f.source->playDelayed(0.5);
    f.t->seconds(0.25);
    if (hide) {
      // Showing the object again at once must not revive the delay, which would otherwise end
      // within the second that follows.
      f.object->setActive(false);
      f.object->setActive(true);
    } else {
      f.source->stop();
    }
    f.t->seconds(1);
    EXPECT_TRUE(f.sounds().empty());
  }
}

TEST(AudioMaster, DecibelsToGain) {
  struct Case {
    float db, gain;
  };
  // Gain is 10^(dB/20), so -20 gives 0.1 and -60 gives 0.001. At -80 the formula would give
  // 0.0001, but the result is cut to 0, a difference the tolerance of 1e-5 can see. Levels above 0
  // dB are held at 1.
  const Case cases[] = {{0, 1},   {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f},  {-60, 0.001f},
                        {-80, 0}, {-100, 0},        {6, 1},      {-INFINITY, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.db);
    EXPECT_NEAR(Audio::gainOfDb(c.db), c.gain, 1e-5);
  }
}

TEST(AudioMaster, EverySourcePassesThroughIt) {
  Fixture f;
  f.audio().setMasterVolumeDb(-20);
  f.source->setClip("Sounds/Drum");
  f.source->setVolume(0.5f);
  f.source->play();
  // -20 dB is a gain of 0.1, and 0.1 times the source's 0.5 is 0.05. The record keeps volume and
  // gain apart.
  EXPECT_NEAR(f.sounds()[0].gain, 0.05f, 1e-6);
  f.audio().setMasterVolumeDb(-100);
  // Levels below the floor are stored as the floor, so -100 reads back as silentDb.
  EXPECT_EQ(f.audio().masterVolumeDb(), Audio::silentDb);
  f.source->play();
  // Playing again first records a stop, so the newest record is the one for the new play.
  EXPECT_EQ(f.sounds().back().gain, 0);
  // Not-a-number must not reach the stored level, which still reads silentDb.
  f.audio().setMasterVolumeDb(NAN);
  EXPECT_EQ(f.audio().masterVolumeDb(), Audio::silentDb);
  EXPECT_EQ(f.t->warnings().size(), 1u);
}

// Sounds a destroyed source still held are freed at engine teardown while their output exists.
TEST(AudioTeardown, SoundsGoBeforeTheirOutput) {
  // Shared by the output and its sounds through references, so it has to outlive the engine.
  struct Watch {
    bool outputAlive = false;
    bool soundFreedAfterOutput = false;
  };
  struct WatchedSound : SoundData {
    explicit WatchedSound(Watch& w) : watch(w) {}
    // Runs as the sound is freed. The |= keeps one late release on record even if other sounds go
    // in time.
    ~WatchedSound() override { watch.soundFreedAfterOutput |= !watch.outputAlive; }
    double length() const override { return 0; }
    Watch& watch;
  };
  struct WatchedOutput : AudioOutput {
    explicit WatchedOutput(Watch& w) : watch(w) { watch.outputAlive = true; }
    ~WatchedOutput() override { watch.outputAlive = false; }
    std::shared_ptr<const SoundData> load(const std::filesystem::path&) override {
      return std::make_shared<WatchedSound>(watch);
    }
    VoiceId play(const PlayRequest&) override { return 0; }
    void stop(VoiceId) override {}
    bool isPlaying(VoiceId) const override { return false; }
    void setGain(VoiceId, float) override {}
    Watch& watch;
  };
  struct WatchedBackend : HeadlessBackend {
    explicit WatchedBackend(Watch& w) : watch(w) {}
    std::unique_ptr<AudioOutput> createAudioOutput() override { return std::make_unique<WatchedOutput>(watch); }
    Watch& watch;
  };
  TempAssets assets;
  assets.wav("Sounds/Drum.wav", 0.1);
  Watch watch;
  {
    // The closing brace of this block tears the engine down, before the flag is read.
    Engine e(std::make_unique<WatchedBackend>(watch), EngineConfig{.assetsDir = assets.dir()});
    e.createObject("Drums").addComponent<AudioSource>().setClip("Sounds/Drum");
  }
  EXPECT_FALSE(watch.soundFreedAfterOutput);
}

}  // namespace
