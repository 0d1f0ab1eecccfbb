#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "engine/ui/text_case.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace engine {

// The sizes every screen is shot at: the reference, a small phone and a wide screen.
inline constexpr ScreenSize shotSizes[] = {{2000, 1080}, {1000, 540}, {2400, 1080}};

// The screen at each of those sizes, shot as shoot("<name>_<width>x<height>"), then the check (when
// given) of what it drew there; the reference size is set back after.
inline void shootAtEachSize(TestEngine& game, const std::string& name,
                            const std::function<void(const std::string&)>& shoot,
                            const std::function<void()>& check = {}) {
  for (const ScreenSize size : shotSizes) {
    game.backend().setScreenSize(size);
    shoot(name + "_" + std::to_string(size.width) + "x" + std::to_string(size.height));
    if (check) check();
  }
  game.backend().setScreenSize(shotSizes[0]);
}

// The texts built from now on are in this language ("en", "ru").
inline void useLanguage(TestEngine& game, const std::string& language) {
  setCurrentLanguage(language);
  txt::resetForTests();
  Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), language, logging::LogSink{}));
}

}  // namespace engine
