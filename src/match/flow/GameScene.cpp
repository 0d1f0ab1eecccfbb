#include "match/flow/GameScene.h"

#include <string_view>

#include "core/sprites/SPRITES.h"
#include "core/sprites/SpritesLoader.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/end/EndGame.h"
#include "match/flow/ConnectionGame.h"
#include "match/flow/GameController.h"
#include "match/flow/GameEtap.h"
#include "match/flow/PanelEducation.h"
#include "match/flow/Timer.h"
#include "match/logs/NumberAlivePanel.h"
#include "match/logs/PanelLogsOfAction.h"
#include "match/logs/Staff_of_Room.h"
#include "match/panels/OpponentSmile.h"
#include "match/panels/PanelDayAction.h"
#include "match/panels/PanelNightAction.h"
#include "match/panels/PanelResultDay.h"
#include "match/panels/PanelResultNight.h"
#include "match/panels/PanelStartGame.h"
#include "match/panels/SmilePanel.h"
#include "match/table/BackGround.h"
#include "match/table/ColumnFit.h"
#include "match/table/FigureBuilder.h"
#include "match/table/MarkPictures.h"
#include "match/table/PanelAccept.h"
#include "match/table/SideRail.h"
#include "match/table/TableBuilder.h"
#include "match/widgets/FitToWidth.h"
#include "match/widgets/PanelKit.h"
#include "roles/RolePictures.h"

void buildGameScene(engine::Engine& game) { buildGameScene(game, {}); }

void buildGameScene(engine::Engine& game, const GameSceneParts& given) {
  namespace ui = engine::ui;
  if (!game.findWithTag("MainCamera")) {
    auto& camera = game.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
  }
  auto& spritesObject = game.createObject("SPRITES");
  spritesObject.setTag("SPRITES");
  SPRITES& sprites = spritesObject.addComponent<SPRITES>();
  SpritesLoader::load(sprites, game);
  RolePictures::load(sprites, SpritesLoader::picturesOf(game));
  MarkPictures::load(sprites, SpritesLoader::picturesOf(game));
  FigureBuilder::load(sprites);

  GameSceneParts parts = given;
  auto& match = game.createObject("GameController");
  auto& canvasObject = game.createObject("Canvas");
  canvasObject.addComponent<engine::Canvas>();
  // The small widgets stand beside the doors, under every panel: the counters and the opponent's
  // notice on the left, the countdown and the two smile bubbles on the right.
  SideRail& leftRail = SideRail::create(canvasObject, "LeftRail", false);
  SideRail& rightRail = SideRail::create(canvasObject, "RightRail", true);
  NumberAlivePanel& counters = NumberAlivePanel::create(canvasObject, nullptr);
  leftRail.add(counters.gameObject());
  Timer& timer = Timer::create(canvasObject);
  rightRail.add(timer.gameObject());
  GameEtap& etap = GameEtap::create(canvasObject);
  // Before the first night, in the house's free middle: the doors can be tapped meanwhile.
  engine::GameObject& waiting =
      ui::panel(canvasObject, "PanelWaitingOpponent",
                {.anchor = {0.5f, 0}, .position = {0, 60}, .size = {panelkit::column::inner, 170}, .pivot = {0.5f, 0}},
                theme::panel);
  panelkit::fitText(waiting, "Text", {.size = {panelkit::column::inner - 40, 150}}, theme::font::title, theme::text,
                    theme::font::body)
      .setText(txt::waitPlayer());
  // The table: the house with its doors and decor slots.
  BackGround& table = TableBuilder::buildBackGround(game.createObject("Table"));
  if (!parts.backGround) parts.backGround = &table;
  if (!parts.backGroundObjects) parts.backGroundObjects = table._objects.get();
  // The two buttons of the match screen, the roster and the log, at the top between the doors.
  engine::Button& rosterButton =
      panelkit::iconButton(canvasObject, "ButtonStaffOfRoom", "UI/icon_roster",
                           {.anchor = {0.5f, 1}, .position = {-60, -30}, .size = {100, 100}, .pivot = {0.5f, 1}});
  engine::Button& logButton =
      panelkit::iconButton(canvasObject, "ButtonLog", "UI/icon_log",
                           {.anchor = {0.5f, 1}, .position = {60, -30}, .size = {100, 100}, .pivot = {0.5f, 1}});
  // The match panels; a part given by the caller replaces its panel.
  // The two action panels stand in the middle column, kept inside the gap between the inner doors.
  if (!parts.panelNightAction) {
    PanelNightAction& night = PanelNightAction::create(canvasObject);
    night.gameObject().addComponent<ColumnFit>().width = panelkit::column::width;
    parts.panelNightAction = &night;
  }
  if (!parts.panelDayAction) {
    PanelDayAction& day = PanelDayAction::create(canvasObject);
    day.gameObject().addComponent<ColumnFit>().width = panelkit::column::width;
    parts.panelDayAction = &day;
  }
  if (!parts.smilePanel) {
    SmilePanel& smiles = SmilePanel::create(canvasObject);
    if (engine::GameObject* bubble = smiles._opponentSmile.get()) rightRail.add(*bubble);
    if (engine::GameObject* bubble = smiles._mySmile.get()) rightRail.add(*bubble);
    parts.smilePanel = &smiles;
  }
  if (!parts.opponentSmile) {
    OpponentSmile& notice = OpponentSmile::create(canvasObject);
    leftRail.add(notice.gameObject());
    parts.opponentSmile = &notice;
  }
  if (!parts.panelResultNight) parts.panelResultNight = &PanelResultNight::create(canvasObject);
  if (!parts.panelResultDay) parts.panelResultDay = &PanelResultDay::create(canvasObject);
  // The results' headlines stand in the middle column too.
  for (const char* path : {"PanelResultNight/HeadlineColumn", "PanelResultDay/HeadlineColumn"})
    if (engine::GameObject* headline = canvasObject.findChild(path))
      headline->addComponent<ColumnFit>().width = panelkit::column::width;
  if (!parts.staffOfRoom) parts.staffOfRoom = &Staff_of_Room::create(canvasObject);
  if (!parts.log) parts.log = &PanelLogsOfAction::create(canvasObject, true);
  if (!parts.panelStartGame) parts.panelStartGame = &PanelStartGame::create(canvasObject);
  // The citizen card opens from a door tap during the action panels, so it lies over them; the end
  // screens over everything but the hints.
  PanelAccept& card = PanelAccept::create(canvasObject);
  if (!parts.panelAccept) parts.panelAccept = &card;
  EndGame& endGame = EndGame::create(canvasObject);
  // The first end panel and the chat stand side by side (980 and 750 wide, margins of 60 and 170, the
  // right one clear of the smile button's corner, and a gap of 40): both shrink on a screen narrower
  // than that row. The end panels are 900 high between a bottom margin of 30 and the top buttons'
  // 150: each shrinks on a canvas lower than that.
  for (const char* path : {"Panel1", "ChatAfterEnd", "Panel2EndGame"})
    if (engine::GameObject* panel = endGame.gameObject().findChild(path)) {
      auto& fit = panel->addComponent<FitToWidth>();
      const bool second = std::string_view(path) == "Panel2EndGame";
      fit.fixedWidth = second ? 100 : 270;
      fit.scaledWidth = second ? 1300 : 1730;
      fit.fixedHeight = 180;
      fit.scaledHeight = 900;
    }
  PanelEducation& education = PanelEducation::create(canvasObject);

  auto& controller = match.addComponent<GameController>();
  counters._gameCotroller = &controller;
  auto& receiver = match.addComponent<ConnectionGame>();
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
  rosterButton.onClick.connect(controller, &GameController::onButtonStuffClick);
  logButton.onClick.connect(controller, &GameController::onButtonLogClick);
  timer._gameController = &controller;
  etap._panelOfNightAction = parts.panelNightAction;
  etap._panelOfDayAction = parts.panelDayAction;
  endGame._gameController = &controller;
  card._gameController = &controller;
  card._education = [controller = engine::Handle<GameController>(&controller),
                     education = engine::Handle<PanelEducation>(&education)](const std::string& text, int number) {
    if (PanelEducation* hint = education.get()) hint->init(text, number, controller.get(), [] {});
  };
}
