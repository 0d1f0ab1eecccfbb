/*
 * Builds a complete table scene with a canvas over it, for tests of widgets that need both. The
 * constructor sets the static match state, then creates camera, picture registry, house and canvas
 * in one build call. After that seat applies the decor and puts citizens behind the doors, and
 * door and citizen give access to them by index. The destructor resets the static state so that it
 * does not reach the next test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/table/BackGround.h"
#include "match/table/FigureBuilder.h"
#include "match/table/IconCitizen.h"
#include "match/table/MarkPictures.h"
#include "match/table/PanelAccept.h"
#include "match/table/TableBuilder.h"
#include "roles/IRole.h"
#include "roles/RolePictures.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

// The table with its registry (roles, marks, figures) and a screen-space canvas over it for the
// widgets and the card.
struct TableWithCanvas {
  // Declared first and so destroyed last: the citizens go before the engine, and the raw pointers
  // below refer to objects of its scene.
  engine::TestEngine game;
  SPRITES* sprites = nullptr;
  BackGround* back = nullptr;
  engine::GameObject* canvas = nullptr;
  AllCitizens citizens;

  // The engine takes its options at construction, so a lambda fills them inside the initializer
  // list.
  explicit TableWithCanvas(bool offscreen = false, engine::ScreenSize screen = {2000, 1080})
      : game([&] {
          engine::TestEngineOptions o;
          o.offscreen = offscreen;
          o.screen = screen;
          return o;
        }()) {
    MyParametrs::isStreamerModeOn = false;
    MyParametrs::mainRole.reset();
    MyParametrs::myPlayer.reset();
    Texts::use(std::make_shared<services::FileStringTables>(game->assets().root(), "en", logging::LogSink{}, "en"));
    MyParametrs::roomFromServer = json::Value::object().add("randomLampForAnimate", 1);
    game->build([&] {
      game.create("Camera").addComponent<engine::Camera>();
      engine::GameObject& registry = game.create("SPRITES");
      registry.setTag("SPRITES");
      sprites = &registry.addComponent<SPRITES>();
      SpritesLoader::load(*sprites, game.engine());
      RolePictures::load(*sprites, SpritesLoader::picturesOf(game.engine()));
      MarkPictures::load(*sprites, SpritesLoader::picturesOf(game.engine()));
      FigureBuilder::load(*sprites);
      back = &TableBuilder::buildBackGround(game.create("Scene"));
      canvas = &game.create("Canvas");
      canvas->addComponent<engine::Canvas>();
    });
  }
  ~TableWithCanvas() {
    MyParametrs::isStreamerModeOn = false;
    MyParametrs::mainRole.reset();
    MyParametrs::myPlayer.reset();
  }

  // Seats citizens numbered from 1 with the given roles at doors of style 502.
  void seat(const std::vector<std::string>& roles, PanelAccept* card = nullptr) {
    // The decor comes first because each citizen is given the door style that the house then
    // reports. Call seat once per fixture: citizens are appended and the numbers start again at 1.
    back->initBackGround(
        json::Value::object().add("DekorBack", "1001").add("DekorDoor", "502").add("DekorLight", "701"));
    int number = 1;
    for (const auto& role : roles)
      citizens.add(std::make_shared<Citizen>(number++, IRole::createRole(role), back->decor().dekorDoor));
    back->initCitizens(citizens, card);
  }
  // Zero-based, while citizen numbers start at 1, so door(0) belongs to citizen 1. A negative
  // index becomes a huge size_t, and at() throws for it too.
  IconCitizen& door(int k) { return *back->arAllIcons.at(static_cast<std::size_t>(k)); }
  std::shared_ptr<Citizen> citizen(int k) const { return citizens.citizens().at(static_cast<std::size_t>(k)); }

  // Saves into a "screenshots" folder beside the assets root. The name is used as given, extension
  // included, and the engine must have a renderer.
  bool screenshot(const std::string& name) {
    const auto file = game->assets().root().parent_path() / "screenshots" / name;
    return engine::RenderSystem::of(game.engine()).renderer()->savePng(file);
  }
};
