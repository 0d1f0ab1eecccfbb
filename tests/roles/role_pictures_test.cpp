// Draws the picture of every role view offscreen, side by side with its name, and writes the sheet
// to <build>/screenshots/roles.png for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "role_fixture.h"
#include "roles/IRole.h"
#include "roles/RolePictures.h"
#include "roles/rMafiaKill.h"
#include "support/test_engine.h"

namespace {

struct View {
  std::string name;  // the icon key, getServerNameForRoleView
  std::shared_ptr<IRole> role;
};

// Every view a role can answer: one per server name, and the unstoppable kill.
std::vector<View> everyView() {
  const std::vector<std::string_view> names = {
      "don",     "lawyer",     "spy",       "bodyguard", "putana",    "prophet",    "twoface",
      "miner",   "hypnotist",  "doglover",  "punk",      "yappi",     "killer",     "ninga",
      "delator", "mafiaKill",  "sherif",    "doc",       "vor",       "journalist", "witness",
      "bloger",  "informator", "detective", "concierge", "necromant", "trump",      "agent",
      "snitch",  "policeman",  "immortal",  "mirnie",    "unknown"};
  std::vector<View> views;
  for (std::string_view name : names) {
    auto role = IRole::createRole(name);
    views.push_back({role->getServerNameForRoleView(), role});
  }
  auto unstoppable = std::make_shared<rMafiaKill>();
  unstoppable->setMafiaKillUnstop(true);
  views.push_back({unstoppable->getServerNameForRoleView(), unstoppable});
  return views;
}

using RolePictureTest = RoleTest;

TEST_F(RolePictureTest, EveryViewHasAPictureShownSideBySide) {
  constexpr int columns = 9, cell = 150, icon = 112;
  const auto views = everyView();
  const int rows = static_cast<int>(views.size() + columns - 1) / columns;
  engine::TestEngineOptions options;
  options.screen = {columns * cell, rows * cell};
  options.offscreen = true;
  engine::TestEngine t(options);
  t.create("Main Camera").addComponent<engine::Camera>().gameObject().setTag("MainCamera");
  engine::RenderSystem& render = engine::RenderSystem::of(t.engine());
  ASSERT_NE(render.renderer(), nullptr);

  std::vector<engine::Sprite> pictures;
  for (const View& view : views) {
    pictures.push_back(render.renderer()->picture("Roles/" + view.name));
    ASSERT_TRUE(pictures.back()) << view.name;
    EXPECT_EQ(pictures.back()->width(), 256) << view.name;
    EXPECT_EQ(pictures.back()->height(), 256) << view.name;
  }
  render.addPass(engine::RenderPass::Overlay, 0, [&](engine::Renderer& r) {
    r.fillRect({0, 0, float(columns * cell), float(rows * cell)}, {0.93f, 0.92f, 0.89f, 1});
    engine::TextStyle style;
    style.size = 15;
    style.hAlign = engine::HAlign::Center;
    style.wrap = false;
    for (std::size_t i = 0; i < views.size(); ++i) {
      const float x = float(i % columns) * cell, y = float(i / columns) * cell;
      r.drawSprite(*pictures[i], {x + (cell - icon) / 2.0f, y + 8, icon, icon}, 0, engine::Color::white());
      const engine::TextRun label{views[i].name, {0.15f, 0.15f, 0.15f, 1}};
      r.drawText({&label, 1}, {x, y + icon + 14, float(cell), 24}, style);
    }
  });
  t.frames(1);

  // Inside each badge, just within its rim: dark red for the mafia's roles, blue for the town's.
  for (std::size_t i = 0; i < views.size(); ++i) {
    const std::string& name = views[i].name;
    if (name == "unknown" || name.starts_with("mafiaKill")) continue;
    const int x = int(i % columns) * cell + cell / 2, y = int(i / columns) * cell + 8 + icon * 12 / 256;
    const engine::Color badge = render.renderer()->readPixel(x, y + 4);
    if (views[i].role->isMafia()) EXPECT_GT(badge.r, badge.b) << name;
    else EXPECT_GT(badge.b, badge.r) << name;
  }
  const auto file = t.engine().assets().root().parent_path() / "screenshots" / "roles.png";
  EXPECT_TRUE(render.renderer()->savePng(file));
  EXPECT_TRUE(std::filesystem::exists(file));
}

// The registry's role list holds every view's picture, the hidden role's first, so that a lookup of
// a name without a picture shows the hidden role.
TEST_F(RolePictureTest, FillTheRegistryWithTheHiddenRoleFirst) {
  engine::TestEngine t;
  SPRITES& sprites = t.create("SPRITES").addComponent<SPRITES>();
  ::RolePictures::load(sprites, SpritesLoader::picturesOf(t.engine()));

  ASSERT_EQ(sprites.allSprite.size(), everyView().size());
  EXPECT_TRUE(t.warnings().empty());
  for (const View& view : everyView()) EXPECT_EQ(sprites.getRole(view.name)->name(), "Roles/" + view.name);
  EXPECT_EQ(sprites.getRole("nobodyByThatName")->name(), "Roles/unknown");
}

}  // namespace
