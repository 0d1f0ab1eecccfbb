// The client: opens the window, registers the scenes and runs the frame loop until the window closes.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/scenes.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/AppMetricaActivator.h"
#include "core/state/AppSettings.h"
#include "core/state/Main.h"
#include "core/text/Texts.h"
#include "engine/backend/sdl_backend.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/text_case.h"
#include "json/json.h"
#include "match/flow/GameScene.h"
#include "services/settings.h"
#include "services/string_tables.h"

namespace {

// An empty option sets no limit. With both given, whichever is reached first ends the run.
struct Options {
  std::optional<long long> frames;         // quit after this many frames
  std::optional<double> quitAfterSeconds;  // quit after this much game time
};

const char* const usage =
    "usage: mafia-client [--frames N] [--quit-after-seconds S] [--set name=value]...\n"
    "  --frames N              quit after N frames\n"
    "  --quit-after-seconds S  quit after S seconds\n"
    "  --set name=value        override a setting of assets/settings.json\n";

// Takes the text only if all of it is one number of zero or more: "12" passes, while "12x", "" and
// "-5" fail. Out may already be overwritten when the result is false, as with "-5", so callers
// must not use it then.
template <class T>
bool parseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

// Returns nothing for an unknown argument, a missing value or a bad number, and main then prints
// the usage. When an option is repeated, the last one wins.
std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option standing last has no value, so it matches no branch below and is refused.
    const bool hasValue = i + 1 < argc;
    if (arg == "--frames" && hasValue) {
      long long n = 0;
      if (!parseNumber(argv[++i], n)) return std::nullopt;
      options.frames = n;
    } else if (arg == "--quit-after-seconds" && hasValue) {
      double s = 0;
      if (!parseNumber(argv[++i], s)) return std::nullopt;
      options.quitAfterSeconds = s;
    } else if (arg == "--set" && hasValue) {
      // Steps over the value so that it is not read as an option; main passes the same arguments
      // to Settings::load.
      ++i;  // applied by the settings
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// The window, which logs once how long the client took from the start of main to its first
// presented frame (the sign-in screen): "First frame drawn after N ms".
class ClientBackend : public engine::SdlBackend {
 public:
  ClientBackend(const engine::SdlBackendOptions& options, std::chrono::steady_clock::time_point started)
      : engine::SdlBackend(options), started_(started) {}
  void present() override {
    // The base class presents first, so the time measured includes the first presentation itself.
    // The flag then keeps later frames from logging.
    engine::SdlBackend::present();
    if (drawn_) return;
    drawn_ = true;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
    engine::Log::info("First frame drawn after " + std::to_string(ms.count()) + " ms");
  }

 private:
  std::chrono::steady_clock::time_point started_;
  bool drawn_ = false;
};

// The languages the string tables carry; any other device language shows English.
std::string tableLanguage(const std::string& preferred) { return preferred == "ru" ? "ru" : "en"; }

}  // namespace

int main(int argc, char** argv) {
  // Read before anything else, so the logged time also covers the option parsing and the opening
  // of the window.
  const auto started = std::chrono::steady_clock::now();
  const auto options = parseOptions(argc, argv);
  if (!options) {
    std::fputs(usage, stderr);
    // The exit code is 2 for bad arguments, 1 when the backend cannot be made, and 0 after a
    // normal run.
    return 2;
  }

  std::unique_ptr<engine::Backend> backend;
  try {
    backend = std::make_unique<ClientBackend>(engine::SdlBackendOptions{"Mafia duel", 1000, 540}, started);
  } catch (const std::exception& e) {
    engine::Log::error(e.what());
    return 1;
  }
  // The engine owns the backend from here on; it is reached through game.backend().
  engine::Engine game(std::move(backend));
  game.setTargetFrameRate(60);
  game.backend().setKeepScreenOn(true);
  json::setLogSink(engine::Log::sink());

  // Needs the engine first, since the settings file is found under its asset root.
  AppSettings::set(services::Settings::load(game.assets().root() / "settings.json", argc, argv, engine::Log::sink()));
  engine::Log::info("Settings:\n" + AppSettings::get().describe());
  // One language code goes to both the text casing and the string tables, so the two cannot
  // disagree: "ru" stays "ru", and "de" becomes "en" in both.
  const std::string language = tableLanguage(engine::Device::of(game).preferredLanguage());
  engine::setCurrentLanguage(language);
  Texts::use(std::make_shared<services::FileStringTables>(game.assets().root(), language, engine::Log::sink()));
  AppMetricaActivator::Activate();
  engine::RenderSystem::of(game);  // every frame is drawn, whatever the scene holds

  // Checked in the input phase of each frame. The hook refers to game and options, locals of main
  // that outlive run(). The comparison includes the limit itself, so "--frames 0" asks to quit at
  // the first check.
  game.addFrameHook(engine::FramePhase::Input, [&game, &options] {
    const engine::Time& time = game.time();
    if ((options->frames && time.frameCount >= *options->frames) ||
        (options->quitAfterSeconds && time.time >= *options->quitAfterSeconds))
      game.quit();
  });

  // Both scenes must be registered before loadScene can find "Menu" by name.
  registerScenes(game, [](engine::Engine& engine) { buildGameScene(engine); });
  game.loadScene("Menu");
  game.run();
  engine::Log::info("The client quit after " + std::to_string(game.time().frameCount) + " frames");
  return 0;
}
