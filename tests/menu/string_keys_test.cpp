#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "json/json.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every entry that the menu and wardrobe code names literally, Texts::get("<table>", "<key>"), is
// in the English and in the Russian table.
TEST(MenuStringKeysTest, EveryLiteralKeyIsInBothLanguages) {
  engine::TestEngine game;
  const std::filesystem::path localization = game->assets().root() / "Localization";
  const std::regex call(R"re(Texts::get\(\s*"([A-Za-z_]+)"\s*,\s*"([^"]+)"\s*\))re");
  std::set<std::pair<std::string, std::string>> used;
  for (const char* folder : {"menu", "decor"})
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(MENU_SOURCE_ROOT) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string source = readAll(entry.path());
      for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m)
        used.emplace((*m)[1], (*m)[2]);
    }
  ASSERT_GT(used.size(), 50u);
  for (const char* language : {"en", "ru"}) {
    for (const auto& [table, key] : used) {
      const json::Value entries = json::parse(readAll(localization / language / (table + ".json")));
      EXPECT_TRUE(entries.field(key).isText()) << language << " " << table << " " << key;
    }
  }
}

// The whole "Menu" scene with every panel shown, in each language without falling back to the
// other: no text it asks for is missing.
TEST(MenuStringKeysTest, TheMenuSceneAsksForNoMissingEntry) {
  for (const std::string language : {"en", "ru"}) {
    SCOPED_TRACE(language);
    engine::TestEngine game;
    MyParametrs::resetAll();
    txt::resetForTests();
    std::vector<std::string> missing;
    Texts::use(std::make_shared<services::FileStringTables>(
        game->assets().root(), language, [&](logging::LogLevel, std::string_view line) { missing.emplace_back(line); },
        language));
    registerScenes(game.engine());
    game.loadScene("Menu");
    game.frames(2);
    // Show every panel of the scene, and every part of each.
    std::vector<engine::GameObject*> pending = game.engine().find("Canvas", true)->children();
    std::size_t shown = 0;
    while (!pending.empty()) {
      ++shown;
      engine::GameObject* object = pending.back();
      pending.pop_back();
      object->setActive(true);
      for (engine::GameObject* child : object->children()) pending.push_back(child);
    }
    ASSERT_GT(shown, 500u);
    ASSERT_TRUE(game.findText(Texts::get("Menu_Code", "wardrobeObjects")));
    game.frames(3);
    txt::help_0();
    EXPECT_EQ(missing, std::vector<std::string>{});
    MyParametrs::resetAll();
    txt::resetForTests();
  }
}

}  // namespace
