/*
 * Runs the tournament screen: each showing requests the record, blocks the content behind a wait
 * sign and reveals it once the answer has been fully shown. tournamentInfoCome() stores the record
 * in MyParametrs first and then fills the information, the table, the player's own row and the
 * timer from it. Box answers are split: the rewards and the new balances go to the box panel,
 * which applies the balances when it is hidden, while the count of boxes left is stored at once.
 * update() copies that count to the box button.
 */
#include "menu/tournament/TOURNAMENT.h"

#include "core/files/MyDebug.h"
#include "core/files/Utils.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/render/render_system.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"

namespace {

void send(const std::string& ev) {
  if (SocketIOComponent* socket = MyParametrs::socket.get()) socket->Emit(ev);
  else MyDebug::Log("no server link: \"" + ev + "\" not sent");
}

// A column of a fixed width at x from the left or right edge (side 0 or 1) of its parent, as high as
// the parent less the margins above and below it.
void spanTheHeight(engine::GameObject& column, float x, float width, float top, float bottom, float side) {
  // Both anchors lie on the same side and span the full height, so a negative height means the
  // parent's height less the margins: in a parent of 960, margins of 20 and 300 leave 640. With
  // the pivot at the top, the column hangs down from the top margin.
  engine::RectTransform& rect = engine::RectTransform::of(column);
  rect.anchorMin = {side, 0};
  rect.anchorMax = {side, 1};
  rect.pivot = {side, 1};
  rect.sizeDelta = {width, -(top + bottom)};
  rect.setAnchoredPosition({x, -top});
}

}  // namespace

// Starts from nothing at every showing, so no old table is seen while the new record is on its
// way. tournamentInfoCome() or tournamentInfoFailed() ends the wait.
void TOURNAMENT::onEnable() {
  send("getTournamentInfo");
  if (_wait) _wait->setActive(true);
  if (_canvas) _canvas->interactable = false;
  if (_mainPanel) _mainPanel->setActive(false);
  participants_.clear();
  if (_contentOfPlayers) _contentOfPlayers->setCount(0);
}

void TOURNAMENT::update() {
  // Read from the shared state at every update, so whoever changes the number of boxes need not
  // tell this panel.
  if (_txtBoxCount) _txtBoxCount->setText("X" + std::to_string(MyParametrs::boxTournament));
}

// Called both by the full record and on its own for a new time. At zero the menu label shows a
// fixed text in place of a time.
void TOURNAMENT::tournamentTime(int time) {
  _tournamentInfo->tournamentTime(time);
  if (engine::Text* timer = _txtTimerInMenu.get())
    timer->setText(time != 0 ? Utils::timeFromMinuts(time) : Texts::get("Menu_Code", "Tournmaent"));
}

void TOURNAMENT::tournamentInfoCome(const json::Value& data) {
  if (MyParametrs::boxTournament > 0 && _animationBox) _animationBox->play(boxClip);
  // Must come before the rows: initPanel() reads the limit of games and myPanelInit() the player's
  // own record from here.
  MyParametrs::tournamentData = data;
  _tournamentInfo->init(data);
  const bool isTournamentStart = data.field("isTournamentStart").boolean();
  const std::vector<json::Value>& participants = data.field("participants").elements();
  // A second record replaces the table rather than adding to it.
  participants_.assign(participants.begin(), participants.end());
  engine::ListView& list = *_contentOfPlayers;
  // The rows must exist before they are filled, so the list gets its full length first.
  list.setCount(participants_.size());
  for (std::size_t i = 0; i < participants_.size(); ++i) {
    PlayerTournament* row = list.row(i) ? list.row(i)->getComponent<PlayerTournament>() : nullptr;
    try {
      if (!row) throw engine::MissingReferenceError("no row for participant " + std::to_string(i));
      // The shown place comes from the record, not from its position in the list.
      row->initPanel(participants_[i], participants_[i].field("place").toInt(), isTournamentStart, *this);
    } catch (...) {
      // The table ends with the last good record, as a build stopped there would.
      list.setCount(i);
      // Passed on to the caller after the list is cut, so the steps below are skipped and the main
      // panel stays hidden.
      throw;
    }
  }
  _myPlayerTournament->myPanelInit(isTournamentStart, *this);
  tournamentTime(data.field("timeleft").toInt());
  MyParametrs::tournamentGameShouldPlay = data.field("tournamentGameShouldPlay");
  // Reached only when everything above has succeeded, so a half-filled panel is never revealed
  // here.
  if (_wait) _wait->setActive(false);
  _mainPanel->setActive(true);
  if (_canvas) _canvas->interactable = true;
  // Like the hub's, the hint panel is taken from the scene when none was given.
  IPanelEducation* help = _helpPanel.get();
  if (!help) help = engine().findObjectOfType<IPanelEducation>(true);
  if (help) help->init(txt::help_24(), 24, [] {});
}

// Any result but 0 means that there is nothing to show, and the box panel is simply hidden.
void TOURNAMENT::rewardComeFromBox(int result, const json::Value& data) {
  if (result != 0) {
    _boxOpenPanel->gameObject().setActive(false);
    return;
  }
  const json::Value& rewards = data.field("rewards");
  // All fields are read before anything is changed, so a record with a bad field leaves the
  // balances, the panel and the box count as they were.
  const int money = data.field("money").toInt();
  const int diamond = data.field("diamond").toInt();
  const std::string smileBuy = data.field("smileBuy").text();
  const int boxes = data.field("boxTournament").toInt();
  // Holds its own copies, because it may run long after this record is gone. The values are new
  // totals that replace the old ones.
  std::function<void()> balances = [money, diamond, smileBuy] {
    MyParametrs::money = money;
    MyParametrs::diamond = diamond;
    MyParametrs::smileBuy = smileBuy;
  };
  // An answer that comes after the timeout or after closing must not start a reveal, but its
  // balances still have to be applied.
  if (_boxOpenPanel->isWaitingForBox()) _boxOpenPanel->openBoxResultFromServer(rewards, std::move(balances));
  else _boxOpenPanel->takeLateResult(rewards, std::move(balances));
  // Stored last, so rewards that were refused with an exception leave the count alone. It does not
  // wait for the panel to close, unlike the balances.
  MyParametrs::boxTournament = boxes;
}

// The main panel stays hidden; the close button lies outside it, directly under the root, and so
// remains usable.
void TOURNAMENT::tournamentInfoFailed() {
  if (_wait) _wait->setActive(false);
  if (_canvas) _canvas->interactable = true;
}

void TOURNAMENT::rewardFromBoxFailed() {
  // A bad answer that comes late must not close a panel that is already showing the rewards of
  // another box.
  if (BoxOpenPanel* box = _boxOpenPanel.get(); box && box->isWaitingForBox()) box->giveUp();
}

void TOURNAMENT::onBoxClick() { _boxOpenPanel->open(); }

void TOURNAMENT::onExitClick() { gameObject().setActive(false); }

TOURNAMENT& TOURNAMENT::create(engine::GameObject& parent, ::SPRITES* sprites, engine::Text* timerInMenu) {
  namespace ui = engine::ui;
  engine::GameObject& root =
      ui::panel(parent, "TOURNAMENT", {.anchor = {0.5f, 0.5f}, .size = {2000, 1080}}, theme::screenBackground);
  // Over the whole screen, its title and close button along the top edge and the rest below them:
  // on a wide screen, whose canvas is lower, the information and the table are shorter.
  engine::RectTransform::of(root).stretch();
  // Hidden before the component is added, as onEnable() sends a request and belongs to a real
  // showing.
  root.setActive(false);
  auto& panel = root.addComponent<TOURNAMENT>();
  if (timerInMenu) panel._txtTimerInMenu = *timerInMenu;
  engine::RenderSystem& render = engine::RenderSystem::of(parent.engine());
  // The order of both lists is what PlayerTournament::initPanel() relies on: cup 0 is for place 1
  // and medal 0 for place 4.
  for (int i = 1; i <= 3; ++i) panel._arCups.push_back(render.picture("Tournament/cup_" + std::to_string(i)));
  for (int i = 4; i <= 7; ++i) panel._arMedal.push_back(render.picture("Tournament/medal_" + std::to_string(i)));

  engine::Text& title =
      ui::text(root, "Title", {.anchor = {0.5f, 1}, .position = {0, -20}, .size = {1200, 100}, .pivot = {0.5f, 1}},
               {.fontSize = theme::font::heading, .color = theme::accent});
  title.setText(Texts::get("Menu_Code", "tournamentTitle"));
  engine::Button& close =
      ui::button(root, "Close", "", {.anchor = {1, 1}, .position = {-30, -20}, .size = {100, 100}, .pivot = {1, 1}},
                 {.color = theme::cancel});
  ui::image(close.gameObject().addChild("Icon"), engine::Color::white()).setSprite("UI/icon_close");
  engine::RectTransform::of(*close.gameObject().children().back()).place({.anchor = {0.5f, 0.5f}, .size = {80, 80}});
  close.onClick.connect(panel, &TOURNAMENT::onExitClick);

  engine::GameObject& main = root.addChild("Main");
  engine::RectTransform::of(main).stretch(0, 0, 0, 120);
  panel._mainPanel = main;
  // The group covers only the main panel, so blocking it during the wait leaves the close button
  // alone.
  panel._canvas = main.addComponent<engine::CanvasGroup>();

  TournamentInfo& info = TournamentInfo::create(main, sprites);
  // From 20 below the top down to 40 above the box button.
  spanTheHeight(info.gameObject(), 60, 700, 20, 300, 0);
  panel._tournamentInfo = info;

  // The box button: the chest, the count of boxes, and a shake when there are boxes to open.
  engine::Button& boxButton =
      ui::button(main, "Box", "", {.anchor = {0, 0}, .position = {60, 40}, .size = {700, 220}, .pivot = {0, 0}},
                 {.color = theme::panel});
  engine::GameObject& chest = boxButton.gameObject().addChild("Chest");
  engine::RectTransform::of(chest).place(
      {.anchor = {0, 0.5f}, .position = {40, 0}, .size = {180, 180}, .pivot = {0, 0.5f}});
  ui::image(chest, engine::Color::white()).setSprite("UI/reward_box");
  panel._txtBoxCount =
      ui::text(boxButton.gameObject(), "Count",
               {.anchor = {0, 0.5f}, .position = {250, 40}, .size = {400, 90}, .pivot = {0, 0.5f}},
               {.fontSize = theme::font::heading, .color = theme::gold, .align = engine::HAlign::Left});
  engine::Text& open = ui::text(boxButton.gameObject(), "Open",
                                {.anchor = {0, 0.5f}, .position = {250, -50}, .size = {420, 70}, .pivot = {0, 0.5f}},
                                {.fontSize = theme::font::body, .color = theme::text, .align = engine::HAlign::Left});
  open.bestFit = true;
  open.minFontSize = theme::font::caption;
  open.setText(Texts::get("Menu_Code", "boxOpen"));
  boxButton.onClick.connect(panel, &TOURNAMENT::onBoxClick);
  engine::AnimationClip shake(boxClip, 0.8f);
  // The path is relative to the button, which carries the Animation. The chest is upright again at
  // 0.6 s, so the clip ends at rest.
  shake.rotation("Chest", {{0, 0}, {0.1f, -12}, {0.2f, 12}, {0.3f, -10}, {0.4f, 10}, {0.5f, -6}, {0.6f, 0}, {0.8f, 0}});
  panel._animationBox =
      boxButton.gameObject().addComponent<engine::Animation>(std::vector<engine::AnimationClip>{shake});

  // The table: a header, the participants, and the player's own row under them.
  engine::GameObject& table = ui::panel(main, "Table", {}, theme::panel);
  spanTheHeight(table, -60, 1160, 20, 40, 1);
  const ui::TextSpec head{.fontSize = theme::font::caption, .color = theme::mutedText};
  struct Column {
    const char* key;
    float x, width;
  };
  // Positions and widths repeat the cells of playerTournamentPrefab(), which keeps each heading
  // above its column.
  for (const Column c : {Column{"tournamentPlace", 20, 90}, Column{"tournamentNick", 215, 560},
                         Column{"tournamentWins", 780, 160}, Column{"tournamentPlayed", 950, 190}}) {
    ui::TextSpec spec = head;
    if (std::string(c.key) == "tournamentNick") spec.align = engine::HAlign::Left;
    engine::Text& t = ui::text(
        table, c.key, {.anchor = {0, 1}, .position = {c.x, -10}, .size = {c.width, 60}, .pivot = {0, 1}}, spec);
    t.bestFit = true;
    t.minFontSize = 20;
    t.setText(Texts::get("Menu_Code", c.key));
  }
  engine::GameObject& rows = table.addChild("Players");
  // Leaves 80 at the top for the header, which ends at 70, and 120 at the bottom for the own row,
  // which reaches 10 + 84 = 94.
  engine::RectTransform::of(rows).stretch(0, 0, 120, 80);
  engine::ListView& list = engine::ListView::create(rows);
  list.scrollRect->wholeRows = true;
  // The panel is captured by reference, which holds because the list lives under the panel's own
  // object.
  list.rowFactory = [&panel](engine::GameObject& content) -> engine::GameObject& {
    return panel._playerTournamentPrefab->instantiate(&content).gameObject();
  };
  panel._contentOfPlayers = list;
  PlayerTournament& mine = playerTournamentPrefab().instantiate(&table);
  engine::RectTransform::of(mine.gameObject())
      .place(
          {.anchor = {0.5f, 0}, .position = {0, 10}, .size = {1160, PlayerTournament::rowHeight}, .pivot = {0.5f, 0}});
  mine.gameObject().setName("MyPlayerTournament");
  // No record is known yet; myPanelInit() decides later which part of this row appears.
  mine._buyPanel->setActive(false);
  panel._myPlayerTournament = mine;
  main.setActive(false);

  // Placed under the root, since it has to be visible while the main panel is hidden.
  engine::GameObject& wait = root.addChild("Wait");
  engine::RectTransform::of(wait).place({.anchor = {0.5f, 0.5f}, .size = {200, 200}});
  ui::image(wait, engine::Color::white()).setSprite("UI/icon_wait");
  panel._wait = wait;

  // Also under the root and added last, after the table and the wait sign, since it has to cover
  // the whole screen.
  panel._boxOpenPanel = BoxOpenPanel::create(root);
  return panel;
}
