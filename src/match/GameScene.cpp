#include "match/GameScene.h"

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/ConnectionGame.h"
#include "match/EndGame.h"
#include "match/GameController.h"
#include "match/GameEtap.h"
#include "match/GameSceneStandIns.h"
#include "match/BackGround.h"
#include "match/PanelAccept.h"
#include "match/TableBuilder.h"
#include "match/PanelEducation.h"
#include "match/Timer.h"
#include "match/FigureBuilder.h"
#include "match/MarkPictures.h"
#include "roles/RolePictures.h"

void buildGameScene(engine::Engine& game) { buildGameScene(game, {}); }

void buildGameScene(engine::Engine& game, const GameSceneParts& given) {
  namespace ui = engine::ui;
  // A camera that already carries the tag is kept, so the scene does not get a second one.
  if (!game.findWithTag("MainCamera")) {
    auto& camera = game.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
  }
  auto& spritesObject = game.createObject("SPRITES");
  // panelkit::spritesOf finds the registry by this tag when it is given none, and throws if the
  // tag is missing.
  spritesObject.setTag("SPRITES");
  SPRITES& sprites = spritesObject.addComponent<SPRITES>();
  SpritesLoader::load(sprites, game);
  RolePictures::load(sprites, SpritesLoader::picturesOf(game));
  // This load appends to the registry's lists, so a second run on the same registry would enter
  // each found picture twice.
  MarkPictures::load(sprites, SpritesLoader::picturesOf(game));
  FigureBuilder::load(sprites);

  // Works on a copy because the null members are filled in below, while the caller's struct is
  // const.
  GameSceneParts parts = given;
  auto& match = game.createObject("GameController");
  // Until the table and the match panels land, one stand-in serves every panel not given.
  GameSceneStandIns& standIn = match.addComponent<GameSceneStandIns>();
  auto pick = [&](auto* given, auto* fallback) { return given ? given : fallback; };
  parts.panelStartGame = pick(parts.panelStartGame, static_cast<IPanelStartGame*>(&standIn));
  parts.panelNightAction = pick(parts.panelNightAction, static_cast<IPanelNightAction*>(&standIn));
  parts.panelResultNight = pick(parts.panelResultNight, static_cast<IPanelResultNight*>(&standIn));
  parts.panelDayAction = pick(parts.panelDayAction, static_cast<IPanelDayAction*>(&standIn));
  parts.panelResultDay = pick(parts.panelResultDay, static_cast<IPanelResultDay*>(&standIn));
  parts.staffOfRoom = pick(parts.staffOfRoom, static_cast<IStaff_of_Room*>(&standIn));
  parts.log = pick(parts.log, static_cast<ILog*>(&standIn));
  parts.smilePanel = pick(parts.smilePanel, static_cast<ISmilePanel*>(&standIn));
  parts.opponentSmile = pick(parts.opponentSmile, static_cast<IOpponentSmile*>(&standIn));

  auto& canvasObject = game.createObject("Canvas");
  canvasObject.addComponent<engine::Canvas>();
  Timer& timer = Timer::create(canvasObject);
  GameEtap& etap = GameEtap::create(canvasObject);
  engine::GameObject& waiting = ui::panel(canvasObject, "PanelWaitingOpponent", {.anchor = {0.5f, 0}, .position = {0, 60}, .size = {900, 110}, .pivot = {0.5f, 0}}, theme::panel);
  ui::text(waiting, "Text", {.size = {860, 90}}, {.fontSize = theme::font::title, .color = theme::text}).setText(txt::waitPlayer());
  // The table: the house with its doors and decor slots, and the citizen card over it, under the end panels and hints.
  BackGround& table = TableBuilder::buildBackGround(game.createObject("Table"));
  // The two are chosen separately: a caller who gives just backGround still gets the _objects of
  // the table built here.
  if (!parts.backGround) parts.backGround = &table;
  if (!parts.backGroundObjects) parts.backGroundObjects = table._objects.get();
  PanelAccept& card = PanelAccept::create(canvasObject);
  // The card is built and wired below even if the caller gave its own panelAccept; the controller
  // then uses the caller's.
  if (!parts.panelAccept) parts.panelAccept = &card;
  EndGame& endGame = EndGame::create(canvasObject);
  PanelEducation& education = PanelEducation::create(canvasObject);

  auto& controller = match.addComponent<GameController>();
  auto& receiver = match.addComponent<ConnectionGame>();
  // Controller and receiver refer to each other, so both components must exist before either link
  // is set.
  receiver._gameController = controller;
  controller.connectionGame = receiver;
  controller.locatePlayers = parts.backGround;
  controller._dekorObjectsController = parts.backGroundObjects;
  controller._panelStartGame = parts.panelStartGame;
  controller._timer = timer;
  controller._panelNightAction = parts.panelNightAction;
  controller._panelResultNight = parts.panelResultNight;
  controller._panelDayAction = parts.panelDayAction;
  controller._panelResultDay = parts.panelResultDay;
  controller._panelEducation = education;
  controller._panelWaitingOpponent = &waiting;
  controller._panelEndGame = endGame;
  controller._panelStaffOfRoom = parts.staffOfRoom;
  controller._panelOfLog = parts.log;
  controller._panelAccept = parts.panelAccept;
  controller._gameEtap = etap;
  controller._panelOfSmile = parts.smilePanel;
  controller._opponentSmile = parts.opponentSmile;
  controller.SPRITES_ = sprites;
  auto& music = match.addComponent<engine::AudioSource>();
  music.setLoop(true);
  controller._audioSourceForRandomMusic = music;
  controller._arNightMusic = {"Sounds/music_night_1", "Sounds/music_night_2"};
  controller._arDayMusic = {"Sounds/music_day_1"};
  controller._arEndNightSound = {"Sounds/end_night_1", "Sounds/end_night_2"};
  timer._gameController = &controller;
  // The stage display gets the panels picked above, the same ones the controller holds, so both
  // work on one night panel and one day panel.
  etap._panelOfNightAction = parts.panelNightAction;
  etap._panelOfDayAction = parts.panelDayAction;
  endGame._gameController = &controller;
  card._gameController = &controller;
  // The callback is stored in the card and runs after this function has returned, so it holds
  // handles and looks the objects up at each call. With no hint panel it does nothing.
  card._education = [controller = engine::Handle<GameController>(&controller), education = engine::Handle<PanelEducation>(&education)](
                        const std::string& text, int number) {
    if (PanelEducation* hint = education.get()) hint->init(text, number, controller.get(), [] {});
  };
}
