/*
 * Draws two mirrored halves, the opponent's on top and the local player's below, and fills them
 * when a match starts. create builds the widgets hidden and wires the handles; init works out
 * which player is local, maps the mafia and town sides to the halves, activates the panel and
 * starts the opening task. An ordinary match closes from that task, while a tournament emits
 * "gameLoaded" and has its line-ups redrawn by the pick and ban calls through addPickedRole. Both
 * routes end in closeToWaiting. init has to run before roles are added, because addIcon places
 * nothing until the side handles are set.
 */
#include "match/panels/PanelStartGame.h"

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "match/model/AllPlayers.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/widgets/PanelKit.h"
#include "roles/IRole.h"

namespace {
// An empty handle is skipped, so callers can switch optional parts without checking them first.
void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}
void setShown(const engine::Handle<engine::Text>& text, bool shown) {
  if (engine::Text* t = text.get()) t->gameObject().setActive(shown);
}
}  // namespace

void PanelStartGame::init(IGameController& gameController, const std::string& nameOfPlayerWichDekor,
                          bool isTournament) {
  // arPickedRole decides which icons sparkle, so a name kept from an earlier init would make that
  // role appear without its effect.
  arPickedRole.clear();
  _gameController = &gameController;
  _isTournament = isTournament;
  SPRITES& sprites = panelkit::spritesOf(SPRITES_, engine());
  SPRITES_ = &sprites;

  // The player is the one bearing the local nick (else the second one); the other is the opponent.
  const auto& players = gameController.getArPlayers().players();
  std::shared_ptr<Player> me, opponent;
  if (players.size() >= 2) {
    // Only the first entry is compared with the nick. With players A and B and nick B, the test
    // fails and players[1] becomes me; a null first entry gives the same result.
    const bool firstIsMe = players[0] && players[0]->_name == MyParametrs::nick;
    me = firstIsMe ? players[0] : players[1];
    opponent = firstIsMe ? players[1] : players[0];
  } else {
    engine::Log::warning("The match has " + std::to_string(players.size()) +
                         " players; the start panel shows what there is");
    if (!players.empty()) me = players[0];
  }
  _txtPlayer2->setText(MyParametrs::nick);
  _txtPlayer2->color = me && me->_isGameMaster ? sprites.colorOfGM : theme::text;
  // With fewer than two players there is no opponent, so the name is blanked and the colour falls
  // back to the plain text colour.
  _txtPlayer1->setText(opponent ? opponent->_name : std::string());
  _txtPlayer1->color = opponent && opponent->_isGameMaster ? sprites.colorOfGM : theme::text;
  // The two tests are opposites, so exactly one mark shows. A name other than the local nick puts
  // it on the opponent's half.
  setShown(_visionOfDekorPlayer1, nameOfPlayerWichDekor != MyParametrs::nick);
  setShown(_visionOfDekorPlayer2, nameOfPlayerWichDekor == MyParametrs::nick);

  // Without a local player this is false, and the bottom half is treated as town.
  const bool mafia = me && me->_isMafia;
  // The halves stay put and the teams move between them: _panelTwo is the local player's half, so
  // a mafia player gets panelMafia there and panelMirnie on top. The names and colours below must
  // follow the same choice.
  panelMafia = mafia ? _panelTwo : _panelOne;
  panelMirnie = mafia ? _panelOne : _panelTwo;
  _nameOfTeam1->setText(mafia ? txt::town() : txt::mafia());
  _nameOfTeam1->color = mafia ? engine::Color{1, 1, 1, 1} : colorMafia;
  _nameOfTeam2->setText(mafia ? txt::mafia() : txt::town());
  _nameOfTeam2->color = mafia ? colorMafia : engine::Color{1, 1, 1, 1};
  // Icons are children of the two halves and would pile up if init ran again on the same panel.
  panelkit::destroyChildren(*_panelOne);
  panelkit::destroyChildren(*_panelTwo);
  // Hiding the ban icons also resets the ban sound, since addPickedRole takes a hidden icon as the
  // sign of a new ban.
  if (IconRole* ban = _banRoleMy.get()) ban->gameObject().setActive(false);
  if (IconRole* ban = _banRoleOpponent.get()) ban->gameObject().setActive(false);
  setShown(_textOfOpponentChoose, false);
  if (PanelChooseRoleTournament* chooser = _panelChooseRole.get()) chooser->close();
  setShown(_vs, true);

  // An ordinary match has its line-up in the room data already, so it is drawn at once and without
  // sparkle. Tournament halves stay empty until addPickedRole is called.
  if (!isTournament)
    if (RoomStuff* stuff = gameController.getRoomStuff())
      for (const auto& role : stuff->roles())
        if (role && role->serverName() != "mirnie") addIcon(role, false);
  gameObject().setActive(true);
  startTask(opening());
}

void PanelStartGame::addIcon(const std::shared_ptr<IRole>& role, bool sparkle) {
  // The half follows the role's own team, not the player whose set named it.
  engine::GameObject* side = (role->isMafia() ? panelMafia : panelMirnie).get();
  if (!side || !_prefIconRole) return;
  IconRole& icon = _prefIconRole->instantiate(side);
  // Icons in the top half are turned by 180 degrees to face the opponent's edge; those in the
  // bottom half stay upright.
  if (side == _panelOne.get()) icon.transform().setLocalEulerAngles({0, 0, 180});
  icon.init(role, *SPRITES_, true);
  if (sparkle) icon.onParticlePick();
}

// Shared ending of the opening and closing tasks. The waiting display comes up only while no night
// has been counted and the end of the game is not shown, because the match may have moved on
// during the tasks' delays.
void PanelStartGame::closeToWaiting() {
  gameObject().setActive(false);
  if (_gameController && _gameController->getNumberNights() == 0 && !_gameController->isEndGameShown())
    _gameController->showWaiting(true);
}

engine::Task PanelStartGame::opening() {
  co_await engine::waitSeconds(7);
  if (_isTournament) {
    // The tournament panel stays open here; the "versus" picture goes away to clear the centre,
    // and pickFinish brings it back.
    setShown(_vs, false);
    panelkit::emit("gameLoaded");
  } else {
    closeToWaiting();
  }
}

// Takes the complete slash-separated sets, not just the latest pick: both halves are emptied and
// rebuilt on each call. arPickedRole survives between calls, so after "a" a call with "a/b"
// redraws a plainly and lets only b sparkle.
void PanelStartGame::addPickedRole(const std::string& mySet, const std::string& opponentSet, const std::string& myBan,
                                   const std::string& opponentBan, bool, bool isLastRole) {
  // addIcon and showBan dereference this pointer, so it is fetched here if init has not stored it
  // yet.
  if (!SPRITES_) SPRITES_ = &panelkit::spritesOf(nullptr, engine());
  if (engine::GameObject* o = panelMafia.get()) panelkit::destroyChildren(*o);
  if (engine::GameObject* o = panelMirnie.get()) panelkit::destroyChildren(*o);
  for (const std::string* set : {&mySet, &opponentSet}) {
    std::size_t start = 0;
    // The bound includes size() so that the piece after the last slash is read. For "a/bc", start
    // goes 0, 2, then 5, one past the size of 4, which ends the loop.
    while (start <= set->size()) {
      const std::size_t slash = set->find('/', start);
      const std::string piece = set->substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      start = slash == std::string::npos ? set->size() + 1 : slash + 1;
      // An empty set still runs the loop once and yields an empty piece, as does a trailing or
      // doubled slash; none of them may reach createRole.
      if (piece.empty()) continue;
      std::shared_ptr<IRole> role = IRole::createRole(piece);
      // Novelty is judged by name across both sets, so a role named in both gets two icons but
      // only the first sparkles.
      const bool isNew = std::none_of(arPickedRole.begin(), arPickedRole.end(),
                                      [&](const auto& r) { return r->name() == role->name(); });
      if (isNew) arPickedRole.push_back(role);
      addIcon(role, isNew);
    }
  }
  bool newBan = false;
  const auto showBan = [&](const engine::Handle<IconRole>& icon, const std::string& ban) {
    IconRole* widget = icon.get();
    if (!widget || ban.empty()) return;
    // Read before the icon is activated, since afterwards a first ban could not be told from one
    // that is merely redrawn.
    const bool wasHidden = !widget->gameObject().activeSelf();
    widget->gameObject().setActive(true);
    widget->init(IRole::createRole(ban), *SPRITES_, false);
    if (wasHidden) newBan = true;
  };
  showBan(_banRoleMy, myBan);
  showBan(_banRoleOpponent, opponentBan);
  // At most one sound plays per call, and a new ban wins over a pick. A ban already on show does
  // not count, so a later pick is heard as a pick. isLastRole mutes the pick sound only.
  if (newBan) {
    if (engine::AudioSource* a = _audioBan.get()) a->play();
  } else if (!isLastRole && (!mySet.empty() || !opponentSet.empty())) {
    if (engine::AudioSource* a = _audioPick.get()) a->play();
  }
}

// The opponent's turn: the line-up is refreshed first, then the player's own chooser is closed and
// the waiting text takes its place.
void PanelStartGame::opponentChooseRole(const std::string& mySet, const std::string& opponentSet,
                                        const std::string& myBan, const std::string& opponentBan) {
  setShown(_panelAcceptRole, false);
  addPickedRole(mySet, opponentSet, myBan, opponentBan, false, false);
  _textOfOpponentChoose->setText(txt::opponentChoose());
  setShown(_textOfOpponentChoose, true);
  if (PanelChooseRoleTournament* chooser = _panelChooseRole.get()) chooser->close();
}

void PanelStartGame::opponentBanRole(const std::string& mySet, const std::string& opponentSet, const std::string& myBan,
                                     const std::string& opponentBan) {
  setShown(_panelAcceptRole, false);
  addPickedRole(mySet, opponentSet, myBan, opponentBan, true, false);
  _textOfOpponentChoose->setText(txt::opponentChooseBan());
  setShown(_textOfOpponentChoose, true);
  if (PanelChooseRoleTournament* chooser = _panelChooseRole.get()) chooser->close();
}

void PanelStartGame::IshouldChooseRole(const std::string& buyRole, const std::string& mySet,
                                       const std::string& opponentSet, const std::string& myBan,
                                       const std::string& opponentBan) {
  addPickedRole(mySet, opponentSet, myBan, opponentBan, false, false);
  _panelChooseRole->init(buyRole, mySet, myBan, false, *SPRITES_);
  setShown(_textOfOpponentChoose, false);
}

void PanelStartGame::IshouldBanRole(const std::string& buyRole, const std::string& mySet,
                                    const std::string& opponentSet, const std::string& myBan,
                                    const std::string& opponentBan) {
  addPickedRole(mySet, opponentSet, myBan, opponentBan, true, false);
  // A ban is aimed at the other side, so the chooser receives the opponent's set with its flag
  // true, where IshouldChooseRole passes the player's own set and ban with false.
  _panelChooseRole->init(buyRole, opponentSet, "", true, *SPRITES_);
  setShown(_textOfOpponentChoose, false);
}

// Ends the pick-and-ban: the "versus" picture returns over the final line-up while closing runs
// its delay.
void PanelStartGame::pickFinish() {
  setShown(_textOfOpponentChoose, false);
  if (PanelChooseRoleTournament* chooser = _panelChooseRole.get()) chooser->close();
  setShown(_vs, true);
  startTask(closing());
}

engine::Task PanelStartGame::closing() {
  if (engine::AudioSource* a = _audioGong.get()) a->play();
  // The panel stays up for 8 s after the gong starts, leaving time to read the final line-up.
  co_await engine::waitSeconds(8);
  closeToWaiting();
}

void PanelStartGame::timerTic(int time) {
  if (PanelChooseRoleTournament* chooser = _panelChooseRole.get())
    if (chooser->isShown()) chooser->timerTick(time);
}

void PanelStartGame::gameEnd() {
  // Only a visible tournament panel has picking to stop. The panel itself stays active; just the
  // picking parts and the picture are hidden.
  if (!gameObject().activeSelf() || !_isTournament) return;
  setShown(_textOfOpponentChoose, false);
  if (PanelChooseRoleTournament* chooser = _panelChooseRole.get()) chooser->close();
  setShown(_vs, false);
}

PanelStartGame& PanelStartGame::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  // Static because the panel keeps a pointer to it, which must outlive this call; later panels
  // share the same prefab.
  static const engine::Prefab<IconRole> icon = iconRolePrefab(130);
  engine::GameObject& root = parent.addChild("PanelStartGame");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::screenBackground);
  auto& panel = root.addComponent<PanelStartGame>();
  panel._prefIconRole = &icon;

  // One half per side: the opponent's at the top, the player's at the bottom.
  const auto half = [&](const char* name, bool top, engine::Handle<engine::GameObject>& icons,
                        engine::Handle<engine::Text>& team, engine::Handle<engine::Text>& player,
                        engine::Handle<engine::GameObject>& dekor, engine::Handle<IconRole>& ban) {
    // Anchor and pivot sit on the same edge, so position is an inset: -24 at the top and 24 at the
    // bottom both leave 24 units to the border.
    engine::GameObject& box = ui::panel(root, name,
                                        {.anchor = {0.5f, top ? 1.0f : 0.0f},
                                         .position = {0, top ? -24.0f : 24.0f},
                                         .size = {1940, 270},
                                         .pivot = {0.5f, top ? 1.0f : 0.0f}},
                                        theme::panel);
    team = panelkit::fitText(box, "Team",
                             {.anchor = {0, top ? 1.0f : 0.0f},
                              .position = {30, top ? -14.0f : 14.0f},
                              .size = {520, 70},
                              .pivot = {0, top ? 1.0f : 0.0f}},
                             theme::font::heading, theme::text, 36);
    team->hAlign = engine::HAlign::Left;
    player = panelkit::fitText(box, "Player",
                               {.anchor = {0, top ? 1.0f : 0.0f},
                                .position = {620, top ? -20.0f : 20.0f},
                                .size = {760, 60},
                                .pivot = {0, top ? 1.0f : 0.0f}},
                               theme::font::title, theme::text, 28);
    player->hAlign = engine::HAlign::Left;
    engine::Image& house = panelkit::picture(box, "Dekor",
                                             {.anchor = {0, top ? 1.0f : 0.0f},
                                              .position = {540, top ? -14.0f : 14.0f},
                                              .size = {64, 64},
                                              .pivot = {0, top ? 1.0f : 0.0f}});
    house.setSprite("UI/tab_wardrobe");
    house.color = theme::accent;
    dekor = house.gameObject();
    engine::GameObject& row = box.addChild("Roles");
    // Centred under the "versus" picture, clear of the ban box at the right.
    engine::RectTransform::of(row).place({.anchor = {0.5f, top ? 0.0f : 1.0f},
                                          .position = {0, top ? 16.0f : -16.0f},
                                          .size = {1540, 150},
                                          .pivot = {0.5f, top ? 0.0f : 1.0f}});
    auto& layout = row.addComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 16;
    layout.childHAlign = engine::HAlign::Center;
    layout.childVAlign = engine::VAlign::Middle;
    icons = row;
    engine::GameObject& banBox = ui::panel(
        box, "Ban", {.anchor = {1, 0.5f}, .position = {-30, 0}, .size = {170, 170}, .pivot = {1, 0.5f}}, theme::clear);
    ban = IconRole::create(banBox, {.size = {140, 140}});
    // Turned once here because this icon is reused for every ban, unlike the role icons, which
    // addIcon turns as it creates them.
    if (top) ban->transform().setLocalEulerAngles({0, 0, 180});
    ban->gameObject().setActive(false);
  };
  half("SideOne", true, panel._panelOne, panel._nameOfTeam1, panel._txtPlayer1, panel._visionOfDekorPlayer1,
       panel._banRoleOpponent);
  half("SideTwo", false, panel._panelTwo, panel._nameOfTeam2, panel._txtPlayer2, panel._visionOfDekorPlayer2,
       panel._banRoleMy);
  engine::Image& vs = panelkit::picture(root, "Vs", {.size = {300, 300}});
  vs.setSprite("UI/versus");
  panel._vs = vs.gameObject();
  panel._textOfOpponentChoose = panelkit::fitText(root, "OpponentChoose", {.position = {0, 0}, .size = {1400, 90}},
                                                  theme::font::heading, theme::accent, 36);
  panel._textOfOpponentChoose->gameObject().setActive(false);
  PanelChooseRoleTournament& chooser = PanelChooseRoleTournament::create(root);
  panel._panelChooseRole = chooser;
  // Refers to a part of the chooser, letting the opponent's turns hide it directly.
  panel._panelAcceptRole = chooser._panelAccept;
  const auto sound = [&](const char* clip) {
    // Each sound has its own source, so the clips are set once and starting one does not replace
    // another's clip.
    engine::AudioSource& source = root.addComponent<engine::AudioSource>();
    source.setClip(clip);
    return engine::Handle<engine::AudioSource>(&source);
  };
  panel._audioPick = sound("Sounds/pick");
  panel._audioBan = sound("Sounds/ban");
  panel._audioGong = sound("Sounds/gong");
  // Built hidden; init activates it.
  root.setActive(false);
  return panel;
}
