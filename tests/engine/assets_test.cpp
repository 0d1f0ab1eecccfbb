/*
 * Checks how Assets turns a relative path into a file under its root, and what it refuses. The
 * fixture writes a small folder inside the test engine's data directory and points a separate
 * Assets object at it, so lookups run against known files while the engine collects the warnings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/test_engine.h"

using engine::Assets;
using engine::TestEngine;

namespace {

class AssetsTest : public ::testing::Test {
 protected:
  AssetsTest() {
    root = t.dataDir() / "assets";
    std::filesystem::create_directories(root / "Backs");
    std::ofstream(root / "Backs" / "Back3.svg") << "<svg/>";
    std::ofstream(root / "settings.json") << "{}";
    assets.setRoot(root);
  }
  TestEngine t;
  std::filesystem::path root;
  Assets assets;
};

TEST_F(AssetsTest, FindsByPathWithOrWithoutExtension) {
  // No .png is there, so that candidate has to be passed over and not end the search.
  EXPECT_EQ(assets.find("Backs/Back3", {".png", ".svg"}), root / "Backs" / "Back3.svg");
  EXPECT_EQ(assets.find("Backs/Back3.svg"), root / "Backs" / "Back3.svg");
  EXPECT_EQ(assets.readText("settings.json"), "{}");
  EXPECT_EQ(assets.find("Backs/Back4", {".svg"}), std::nullopt);
  EXPECT_EQ(assets.find("Backs", {".svg"}), std::nullopt) << "a folder is not an asset";
  EXPECT_EQ(assets.readText("missing.txt"), std::nullopt);
  EXPECT_TRUE(t.warnings().empty());
}

TEST_F(AssetsTest, RefusesPathsThatLeaveTheFolder) {
  for (const char* path : {"../secret", "/etc/passwd", "Backs/../../x", "Backs\\Back3", ""}) {
    EXPECT_FALSE(Assets::isSafePath(path)) << path;
    EXPECT_EQ(assets.find(path), std::nullopt) << path;
  }
  // Five paths, each given to both calls, leave five warnings: a refusal is logged once, not once
  // per call.
  EXPECT_EQ(t.warnings().size(), 5u);
  EXPECT_TRUE(Assets::isSafePath("Objects/12_Dekor"));
}

TEST(EngineFolders, DataFolderExistsAndAssetsDefaultToTheBuild) {
  TestEngine t;
  EXPECT_TRUE(std::filesystem::is_directory(t->dataPath()));
  EXPECT_EQ(t->dataPath(), t.dataDir());
  EXPECT_TRUE(std::filesystem::is_regular_file(t->assets().root() / "Fonts" / "DejaVuSans.ttf"));
}

}  // namespace
