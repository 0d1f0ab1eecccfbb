/*
 * Hosts a wardrobe in a small scene run by a test engine, and gives tests handles to its parts and
 * lookups by place or server name. Setting up resets the shared player state and installs the
 * string tables before the scene is built. The panel starts loading only when a test calls open(),
 * so lookups among slots and buttons belong after it. The lookups read the wardrobe's live lists,
 * so their results follow each click once frames have run.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/files/FileReader.h"
#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/ErrorMessage.h"
#include "decor/BacksController.h"
#include "decor/DekorPreview.h"
#include "decor/DoorController.h"
#include "decor/DropdownController.h"
#include "decor/LightsController.h"
#include "decor/ObjectOnUI.h"
#include "decor/ObjectsController.h"
#include "decor/WARDROBE.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "match/model/PlaceKey.h"
#include "match/table/PositionOfObjectInScene.h"
#include "services/string_tables.h"
#include "support/test_engine.h"

// A scene of its own hosting the wardrobe as the menu does: the menu camera, a screen-space
// canvas, the sprite registry, the error toast and the wardrobe panel.
class WardrobeTest : public ::testing::Test {
 protected:
  // Derived fixtures pass a screen size or offscreen drawing through the options. Tests that
  // compare Russian texts rely on the "ru" default.
  explicit WardrobeTest(engine::TestEngineOptions options = {}, std::string language = "ru")
      : game(options), language(std::move(language)) {}

  void SetUp() override {
    MyParametrs::resetAll();
    MyParametrs::nick = "Ivan";
    txt::resetForTests();
    tables = std::make_shared<services::FileStringTables>(game->assets().root(), language, logging::LogSink{}, "en");
    Texts::use(tables);
    build();
  }
  // These values are static and outlive the engine, so without the reset they would leak into the
  // next test of the same program.
  void TearDown() override {
    MyParametrs::resetAll();
    txt::resetForTests();
  }

  // The hosting scene; built again for a "restart" (the data folder stays).
  void build() {
    engine::GameObject& cameraObject = game.create("Camera");
    cameraObject.transform().setLocalPosition({0, 0, -10});
    camera = &cameraObject.addComponent<engine::Camera>();
    // The same size the preview goes back to on exit, so entering and leaving it ends where it
    // began.
    camera->orthographicSize = DekorPreview::menuOrthographicSize;
    canvas = &game.create("Canvas");
    canvas->addComponent<engine::Canvas>();
    sprites = &game.create("SPRITES").addComponent<SPRITES>();
    // The sprites are loaded before the wardrobe is created with them.
    SpritesLoader::load(*sprites, game.engine());
    wardrobe = &WARDROBE::create(*canvas, *sprites);
    toast = &ErrorMessage::create(*canvas);
  }

  // Shows the panel and waits for the first load.
  void open() {
    wardrobe->gameObject().setActive(true);
    game.seconds(0.6);
    // A failure here ends only open(), not the calling test.
    ASSERT_TRUE(wardrobe->isLoaded());
    game.frames(2);
  }

  // Compares floats exactly, so pass the literal as a float: slot(9.2f). An unknown place throws,
  // which gtest reports as a failure of the test.
  PositionOfObjectInScene& slot(float place) {
    for (const auto& s : wardrobe->objectsController->_arAllObjectsToSelect)
      if (s && s->place == place) return *s;
    throw std::out_of_range("no slot " + PlaceKey::of(place));
  }
  // Gives the server name of the object on the place, or an empty string when nothing stands
  // there.
  std::string standing(float place) {
    const auto& object = slot(place).objectOnThisPlace();
    return object ? object->serverName() : std::string();
  }
  std::string stored(const std::string& file) { return WARDROBE::readStored(file); }
  // Unlike slot() and button(), an unknown name gives null here, so the caller must check.
  std::shared_ptr<IDekorObject> catalogueObject(const std::string& serverName) {
    for (const auto& object : wardrobe->objectsController->_allObjectsToLoad.arAllDekorObjects)
      if (object->serverName() == serverName) return object;
    return nullptr;
  }
  // The object buttons now listed, by server name, in container order.
  std::vector<std::string> listed() {
    std::vector<std::string> names;
    // Walks the container's children instead of the button list, so the order is that of the
    // panel. Children without an ObjectOnUI are passed over.
    engine::GameObject* content = wardrobe->objectsController->_contentForObjects.get();
    for (std::size_t i = 0; i < content->childCount(); ++i)
      if (auto* button = content->child(i).getComponent<ObjectOnUI>())
        names.push_back(button->dekorObject->serverName());
    return names;
  }
  ObjectOnUI& button(const std::string& serverName) {
    for (const auto& b : wardrobe->objectsController->_allButtonForObjects)
      if (b && b->dekorObject->serverName() == serverName) return *b;
    throw std::out_of_range("no button " + serverName);
  }
  // Needs a renderer, which the picture tests get by setting options.offscreen. The file goes to a
  // "screenshots" folder beside the assets.
  void savePng(const std::string& name) {
    engine::Renderer* renderer = engine::RenderSystem::of(game.engine()).renderer();
    ASSERT_NE(renderer, nullptr);
    const auto file = game->assets().root().parent_path() / "screenshots" / (name + ".png");
    EXPECT_TRUE(renderer->savePng(file));
  }

  // Declared first and so destroyed last. The plain pointers below refer to objects it owns and
  // are valid only while it lives.
  engine::TestEngine game;
  std::string language;
  std::shared_ptr<services::FileStringTables> tables;
  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
  SPRITES* sprites = nullptr;
  WARDROBE* wardrobe = nullptr;
  ErrorMessage* toast = nullptr;
};
