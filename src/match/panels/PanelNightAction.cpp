/*
 * Lets the player spend the moves of a phase, by night and for the mafia also by day. init lists a
 * button for each acting role, a tap on one leads through onSelectRoleToActClick to the choice of
 * targets, and onChooseRoleAction collects them until the role has enough. It then sends the move,
 * fills a slot and returns to the list or to the waiting view. The count of moves made, the acting
 * role and the targets so far are kept in the panel between taps, so init must run before any of
 * the handlers. The list of acting roles is shared with the day panel and shrinks as roles are
 * used.
 */
#include "match/panels/PanelNightAction.h"

#include <algorithm>

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/text/txt.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/build.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_case.h"
#include "match/model/ActingRoleRecord.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/panels/PanelDayAction.h"
#include "match/widgets/IconRole.h"
#include "match/widgets/PanelKit.h"
#include "match/widgets/RoleIconButton.h"
#include "match/widgets/SlotForAction.h"
#include "roles/IRole.h"
#include "roles/rMafiaKill.h"

namespace {
// Does nothing for an empty handle, so optional parts of the panel need no check at each call.
void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}
// The {"number"} records of a list as citizens of the table; a missing list bars nobody.
std::vector<std::shared_ptr<Citizen>> citizensOf(const AllCitizens& all, const json::Value& records) {
  if (!records.isThere() || records.isNull()) return {};
  return all.getCitizensByNumber(records);
}

// The night panel's rows in the column, from its top: the title, the made actions, then the roles
// (or the chosen role's picture and description) down to the buttons' rows.
constexpr float titleTop = panelkit::column::padding, titleHeight = 96;
// The slots take 128 to 200, which leaves 14 units before the body at 214.
constexpr float slotTop = 128, slotSize = 72;
constexpr float bodyTop = 214;
constexpr float roleRow = 88, roleSpacing = 8;
// Comes to 6 * 88 + 5 * 8 = 568 units.
constexpr float bodyHeight = 6 * roleRow + 5 * roleSpacing;  // the kill and five roles
constexpr float roleIconSize = 150;
// Where the role's description ends: above the buttons' two rows.
constexpr float descriptionBottom =
    panelkit::column::height - panelkit::column::padding - 2 * theme::buttonHeight - theme::gap - 8;

// A list of role buttons, one to a row.
engine::GameObject& roleList(engine::GameObject& parent, std::string name) {
  // Buttons are stacked from the top, and showHighlight counts on this when it measures its height
  // from the first row.
  engine::GameObject& list = parent.addChild(std::move(name));
  engine::RectTransform::of(list).place(panelkit::column::row(bodyTop, bodyHeight));
  auto& layout = list.addComponent<engine::VerticalLayoutGroup>();
  layout.spacing = roleSpacing;
  layout.childHAlign = engine::HAlign::Center;
  layout.childVAlign = engine::VAlign::Top;
  return list;
}
}  // namespace

// Gives the row of each button without touching the scene. On a wide screen all go to row 1. With
// five roles at 1024 x 768 the aspect is about 1.33, so the rows are 1, 1, 1, 2, 2 and the second
// row's layout is switched on.
PanelNightAction::Rows PanelNightAction::rowsFor(float aspect, std::size_t count) {
  const bool wide = aspect >= 1.5f;
  Rows rows;
  for (std::size_t i = 0; i < count; ++i) rows.rowOf.push_back(i < 3 || wide ? 1 : 2);
  rows.secondRowArranged = !wide && count > 2;
  return rows;
}

// False while there is no controller. At such a table the end-of-turn button is not brought up by
// init or by the return to the list.
bool PanelNightAction::tableOfEight() const { return _gameController && _gameController->getAllCitizens().size() == 8; }

// Shows the moves left over the maximum, so it has to be called after numberActionMade changes:
// one move made of three reads "2/3".
void PanelNightAction::setTitle(int maximum) {
  textOfTitle->setText(Texts::get("Game_Code", "ChooseRole") + std::to_string(maximum - numberActionMade) + "/" +
                       std::to_string(maximum));
}

void PanelNightAction::showWaitingView() {
  setShown(_buttonEndTurn, false);
  setShown(_panelChooseRole, false);
  setShown(_panelChooseTarget, false);
  setShown(_waiting, true);
  if (engine::Image* back = imgMainBack.get()) back->setEnabled(false);
}

void PanelNightAction::init(std::shared_ptr<json::Value> arRoles, IGameController& gameController, bool isNight,
                            IPanelDayAction* panelDayAction, bool isMafiaKillUnstop, int numberOfActAllowGiven) {
  SPRITES& sprites = panelkit::spritesOf(SPRITES_, engine());
  // Stored so that the later handlers start from the sprites found here.
  SPRITES_ = &sprites;
  // Must be set before tableOfEight and onButtonExitChooseTargetForRole below, as both read it.
  _gameController = &gameController;
  numberActionMade = 0;
  if (!tableOfEight()) setShown(_buttonEndTurn, true);
  // 99 stands for no limit given, and the panel's own numberOfActAllow is used then.
  maxNumberAction = numberOfActAllowGiven == 99 ? numberOfActAllow : numberOfActAllowGiven;
  const bool mafia = panelkit::mafiaIfKnown();
  if (!isNight && mafia) {
    maxNumberAction = 4;
    // The allowance comes from the server: kept within the four slots.
    numberActionMade = 4 - std::clamp(numberOfActAllow, 0, 4);
  }
  setTitle(maxNumberAction);
  // Holds the caller's own list and not a copy, so the removals made after each move are seen by
  // the day panel too.
  _arRolesToAct = arRoles ? std::move(arRoles) : std::make_shared<json::Value>(json::Value::array());
  _isNight = isNight;
  _panelDayAction = panelDayAction;
  // Puts the panel back into the state of choosing a role, whatever the last phase left open. The
  // branch for nothing to do comes later and overrides it.
  onButtonExitChooseTargetForRole();
  // The handles go before the buttons they point to are destroyed, and the list is filled anew
  // below.
  arRolesIcon.clear();
  panelkit::destroyChildren(*_panelRole);
  if (_panelRole2) panelkit::destroyChildren(*_panelRole2);
  // A slot for each move the phase counts; by day the slots keep what the night put in them.
  for (std::size_t i = 0; i < _arSlotsOfMadeActions.size(); ++i)
    if (SlotForAction* slot = _arSlotsOfMadeActions[i].get()) {
      if (isNight) slot->reset();
      slot->gameObject().setActive(static_cast<int>(i) < maxNumberAction);
    }
  const bool listed = _arRolesToAct->isArray() && _arRolesToAct->size() > 0;
  // By day, and for a peaceful player by night, there must be roles in the list. The mafia at
  // night has the kill button in any case, so an empty list does not send it to the waiting view.
  if (!((listed && !isNight) || (listed && isNight && !mafia) || (isNight && mafia))) {
    setShown(_panelChooseRole, false);
    setShown(_panelChooseTarget, false);
    setShown(_waiting, true);
    if (engine::Image* back = imgMainBack.get()) back->setEnabled(false);
  } else {
    AllCitizens& all = gameController.getAllCitizens();
    const auto callback = [this](RoleIconButton& button) { onSelectRoleToActClick(button); };
    std::vector<RoleIconButton*> made;
    if (isNight && mafia) {
      std::shared_ptr<IRole> kill = IRole::createRole("mafiaKill");
      // The flag is set before the button's init, so the button is built from a kill already in
      // its final state.
      if (auto* mafiaKill = dynamic_cast<rMafiaKill*>(kill.get())) mafiaKill->isKillUntop = isMafiaKillUnstop;
      RoleIconButton& button = _prefIconButton->instantiate(_panelRole.get());
      button.init(kill, sprites, all.getAllAliveOrDieCitizen(false), {}, {}, {}, callback);
      button.setCaption(Texts::get("Game_Code", "familyKill"));  // the kill has no role name of its own
      made.push_back(&button);
    }
    if (_arRolesToAct->isArray()) {
      RoomStuff* roomStuff = gameController.getRoomStuff();
      for (const json::Value& record : _arRolesToAct->elements()) {
        try {
          // Thrown inside the loop's try, so without roles in play every record is left out with a
          // warning while the kill button stays.
          if (!roomStuff) throw std::logic_error("no roles in play");
          const ActingRoleRecord acting = ActingRoleRecord::read(record);
          std::vector<std::shared_ptr<IRole>> targets;
          // Read only when the record has the field, so other roles get an empty list of role
          // targets.
          if (record.has("rolesAsTarget")) targets = roomStuff->getRoles(acting.rolesAsTarget);
          RoleIconButton& button = _prefIconButton->instantiate(_panelRole.get());
          button.init(roomStuff->getRole(acting.serverName), sprites, citizensOf(all, acting.disbledTargets),
                      citizensOf(all, acting.disbledTargets_2), citizensOf(all, acting.disbledTargets_3),
                      std::move(targets), callback);
          made.push_back(&button);
        } catch (const std::exception& e) {
          engine::Log::warning(std::string("An acting role is left out: ") + e.what());
        }
      }
    }
    for (RoleIconButton* b : made) arRolesIcon.emplace_back(b);
    // Needs arRolesIcon complete, because the rows and widths depend on the number of buttons.
    placeInRows();
  }
  // The way back needs a day panel to go to, and by night it stays hidden even if one was given.
  setShown(_buttonDayAction, !isNight && panelDayAction != nullptr);
  gameObject().setActive(true);
  if (MyParametrs::howManyEducationGameShouldBe == 3) showHighlight();
}

void PanelNightAction::placeInRows() {
  const engine::ScreenSize screen = engine().backend().screenSize();
  // A screen without height counts as aspect 2, which is wide, so there is no division by zero and
  // one column is used.
  const float aspect = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 2;
  const Rows rows = rowsFor(aspect, arRolesIcon.size());
  if (engine::HorizontalLayoutGroup* layout = _panelRole2Layout.get()) layout->setEnabled(rows.secondRowArranged);
  if (!_panelRole2) return;
  std::size_t second = 0;
  for (int row : rows.rowOf) second += row == 2 ? 1 : 0;
  // Leaving here also keeps the width below from being divided by zero.
  if (second == 0) return;
  // The second row shares the column's width out; a button too narrow for its name shows its picture.
  const float width =
      (panelkit::column::inner - roleSpacing * static_cast<float>(second - 1)) / static_cast<float>(second);
  for (std::size_t i = 0; i < arRolesIcon.size(); ++i) {
    // rowOf was made from the size of arRolesIcon, so one index serves both. A button that is gone
    // is skipped.
    RoleIconButton* button = arRolesIcon[i].get();
    if (!button || rows.rowOf[i] != 2) continue;
    engine::GameObject& object = button->gameObject();
    object.setParent(_panelRole2.get(), false);
    engine::RectTransform::of(object).sizeDelta.x = width;
    if (auto* element = object.getComponent<engine::LayoutElement>()) element->preferredWidth = width;
    if (engine::GameObject* name = object.findChild("Name")) {
      // The picture's 88 and a margin of 32 are taken off first. A button 300 wide leaves 180 for
      // the name, which is shown, while one 230 wide leaves 110 and the name is hidden.
      const float nameWidth = width - roleRow - 32;
      engine::RectTransform::of(*name).sizeDelta.x = nameWidth;
      name->setActive(nameWidth >= 120);
    }
  }
}

void PanelNightAction::showHighlight() {
  // Round the roles left, as the rows lay them out.
  std::size_t lines = 0;
  // Each button in the column counts as a line, while the second row is one line however many
  // buttons it holds.
  if (_panelRole) lines += _panelRole->childCount();
  if (_panelRole2 && _panelRole2->childCount() > 0) lines += 1;
  const auto rows = static_cast<float>(std::max<std::size_t>(lines, 1));
  if (engine::GameObject* highlight = _animationForRole.get()) {
    // Three lines give 3 * 88 + 2 * 8 + 12 = 292 units. The 12 are the margin of 6 above and 6
    // below the buttons.
    engine::RectTransform::of(*highlight).sizeDelta.y = rows * roleRow + (rows - 1) * roleSpacing + 12;
    highlight->setActive(true);
  }
}

// Serves the back button, init and the return after a move. It closes the target choice and shows
// the list of roles again.
void PanelNightAction::onButtonExitChooseTargetForRole() {
  if (!_gameController) return;
  AllCitizens& all = _gameController->getAllCitizens();
  all.setHelpAnimation(false);
  if (!tableOfEight()) setShown(_buttonEndTurn, true);
  setShown(_panelChooseRole, true);
  setShown(_panelChooseTarget, false);
  setShown(_waiting, false);
  if (engine::Image* back = imgMainBack.get()) back->setEnabled(true);
  setShown(_buttonExitChoosingRole, true);
  // Drops the click action of the role that was being played, or a tap on a citizen would still
  // act for it.
  all.setActionForClick({}, {}, "");
}

// Prepares a move but changes nothing in the list yet, so the player can still go back. The
// removal of the role is stored as a callback and runs when the first target is chosen.
void PanelNightAction::onSelectRoleToActClick(RoleIconButton& button) {
  // A handle and a copy of the role are captured instead of the button itself, which the callback
  // destroys and may be run after.
  engine::Handle<RoleIconButton> picked = &button;
  std::shared_ptr<IRole> role = button._role;
  calllbackOfDeleteRoleAfterAct = [this, picked, role] {
    // Goes from the end because erasing shifts the later entries. Handles whose buttons are
    // already gone are erased on the way.
    for (std::size_t i = arRolesIcon.size(); i-- > 0;) {
      RoleIconButton* b = arRolesIcon[i].get();
      if (!b || b == picked.get()) {
        if (b) engine().destroy(b->gameObject());
        arRolesIcon.erase(arRolesIcon.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      // Some roles make the family's kill unstoppable, so a kill button still in the list gets the
      // flag and a new picture at once.
      if (role->isMadeMafiaKillUnstoppable() && b->_role && b->_role->serverName() == "mafiaKill") {
        if (auto* kill = dynamic_cast<rMafiaKill*>(b->_role.get())) kill->isKillUntop = true;
        b->updateIconSpriteForRole();
      }
    }
    // Removes every record with this server name. The day panel looks at the size of this same
    // list to decide whether any day moves are left.
    if (_arRolesToAct && _arRolesToAct->isArray())
      for (std::size_t i = _arRolesToAct->size(); i-- > 0;) {
        const json::Value& name = _arRolesToAct->elements()[i].field("serverName");
        if (name.isText() && name.text() == role->serverName()) _arRolesToAct->removeElement(i);
      }
  };
  setShown(_panelChooseRole, false);
  arTargetCitizen.clear();
  roleThatChoosingTarget = picked;
  // Owned by the panel from here on, because the button that held the role goes away after the
  // first target while the second or third is still to come.
  _actingRole = role;
  // Copied for the same reason: the lists for the later targets are needed after the button is
  // destroyed.
  _disabled2 = button._disabledTargets_2;
  _disabled3 = button._disabledTargets_3;
  if (MyParametrs::howManyEducationGameShouldBe == 3) _gameController->getAllCitizens().setHelpAnimation(true);
  // A role without targets acts at once, with neither a citizen nor a role as target.
  if (role->numberTargets() <= 0) onChooseRoleAction(nullptr, nullptr);
  else chooseTargetForRole(role, button._disabledTargets, button);
}

// Opens one of two choices. A role that does not act on doors picks another role from a list of
// buttons, and the others pick a citizen at the table, where the disabled ones are barred.
void PanelNightAction::chooseTargetForRole(const std::shared_ptr<IRole>& role,
                                           const std::vector<std::shared_ptr<Citizen>>& disabledTargets,
                                           RoleIconButton& button) {
  SPRITES& sprites = panelkit::spritesOf(SPRITES_, engine());
  setShown(_panelChooseTarget, true);
  setShown(_buttonEndTurn, false);
  _textAction->setText(txt::chooseWho() + engine::toUpper(role->textOfAction()));
  if (!role->isActOnDoor()) {
    panelkit::destroyChildren(*_objectOfChooseRole);
    RoomStuff* roomStuff = _gameController->getRoomStuff();
    for (const auto& target : button._arRolesAsTargets) {
      if (!target) continue;
      // The role in play is preferred to the one in the button's list, which serves as a fallback
      // when there are no roles in play.
      std::shared_ptr<IRole> shown = roomStuff ? roomStuff->getRole(target->serverName()) : target;
      RoleIconButton& choice = _prefIconButton->instantiate(_objectOfChooseRole.get());
      choice.init(shown, sprites, {}, {}, {}, {},
                  [this, shown](RoleIconButton&) { onChooseRoleAction(nullptr, shown); });
    }
    setShown(_objectOfChooseRole, true);
    setShown(_objectOfChooseDoor, false);
    return;
  }
  setShown(_objectOfChooseDoor, true);
  setShown(_objectOfChooseRole, false);
  _roleIcon->init(role, sprites, true);
  _txtRoleDescription->setText(role->description());
  // Each tap on a citizen comes back through onChooseRoleAction, which sets a new action itself if
  // the role needs a further target.
  _gameController->getAllCitizens().setActionForClick(
      [this](const std::shared_ptr<Citizen>& c, const std::shared_ptr<IRole>& r) { onChooseRoleAction(c, r); },
      disabledTargets, role->textOfAction());
}

// Runs once for each target. With three targets the first tap gives size 1 and bars that citizen,
// the second gives size 2 and bars both, and the third is no longer below three, so the move is
// sent. A role as target, or none, goes straight to the sending part.
void PanelNightAction::onChooseRoleAction(const std::shared_ptr<Citizen>& citizen,
                                          const std::shared_ptr<IRole>& roleAsTarget) {
  const std::shared_ptr<IRole> role = _actingRole;
  if (!role || !_gameController) return;
  AllCitizens& all = _gameController->getAllCitizens();
  // There is no way back from the first target on, since the next step removes the role from the
  // list.
  setShown(_buttonExitChoosingRole, false);
  // Also runs for the second and third target, when the role is already gone from both lists and
  // there is nothing left to remove.
  if (calllbackOfDeleteRoleAfterAct) calllbackOfDeleteRoleAfterAct();
  if (citizen) {
    arTargetCitizen.push_back(citizen);
    // The number tells the citizen which target of the move it is, counted from 1.
    citizen->recieveAction(role, static_cast<int>(arTargetCitizen.size()));
  } else if (role->className() == "rDon") {
    for (const auto& mafia : all.getAllAliveMafia()) mafia->recieveAction(role, 1);
  }
  const auto callback = [this](const std::shared_ptr<Citizen>& c, const std::shared_ptr<IRole>& r) {
    onChooseRoleAction(c, r);
  };
  if (citizen && static_cast<int>(arTargetCitizen.size()) < role->numberTargets()) {
    // Taken by reference, so the citizens already chosen are added to the panel's own list for the
    // coming target.
    std::vector<std::shared_ptr<Citizen>>& barred = arTargetCitizen.size() == 1 ? _disabled2 : _disabled3;
    if (arTargetCitizen.size() == 1) {
      barred.push_back(arTargetCitizen[0]);
    } else {
      barred.push_back(arTargetCitizen[0]);
      barred.push_back(arTargetCitizen[1]);
    }
    if (RoleIconButton* button = roleThatChoosingTarget.get())
      (arTargetCitizen.size() == 1 ? button->_disabledTargets_2 : button->_disabledTargets_3) = barred;
    _textAction->setText(engine::toUpper(role->textOfAction_2()));
    all.setActionForClick(callback, barred, role->textOfAction_2());
    return;
  }
  SPRITES& sprites = panelkit::spritesOf(SPRITES_, engine());
  const std::string serverName = role->serverName();
  // Only a role with a model of its own is sent to the doors, and all its targets are passed
  // together now that they are complete.
  if (sprites.getModel(serverName)) _gameController->moveModelToDoors(role, arTargetCitizen);
  all.setActionForClick({}, {}, "");
  // Counted before the title and the slot, which both depend on the new number.
  numberActionMade += 1;
  const bool mafia = panelkit::mafiaIfKnown();
  setTitle(mafia ? 4 : 3);
  // The first move fills slot 0. An index outside the four slots leaves the picture out, but the
  // move is still sent.
  const int slot = numberActionMade - 1;
  if (slot >= 0 && slot < static_cast<int>(_arSlotsOfMadeActions.size()))
    if (SlotForAction* s = _arSlotsOfMadeActions[static_cast<std::size_t>(slot)].get())
      s->addAction(sprites.getAction(serverName + role->getNameOfAction()));
  json::Value payload = json::Value::object().add("role", serverName);
  // Targets are numbered from 1 in the order they were tapped: citizens 4 and 7 become "target1"
  // and "target2". A chosen role goes under "target1" by its server name instead.
  for (std::size_t i = 0; i < arTargetCitizen.size(); ++i)
    payload.add("target" + std::to_string(i + 1), arTargetCitizen[i]->_number);
  if (roleAsTarget) payload.add("target1", roleAsTarget->serverName());
  panelkit::emit(_isNight ? "nightAction" : "dayAction", payload);
  // The role's name in the hint takes the Russian ending only in Russian.
  const bool russian = Texts::tables().language() == "ru";
  std::string who = role->name();
  if (russian) who = who == txt::name_Witness() ? "Малой" : who + "а";
  _gameController->showEducation(txt::help_3() + who + txt::help_3_1(), 3, [] {});
  _gameController->showEducation(txt::help_11(), 11, [] {});
  // Both sides may go on while below their maximum, four for the mafia and three for the others. A
  // mafia day with an allowance of 1 starts at 3, so its single move gives 4 and leads to the
  // waiting view.
  const bool more = mafia ? numberActionMade <= 3 : numberActionMade < 3;
  if (!arRolesIcon.empty() && more) {
    if (MyParametrs::howManyEducationGameShouldBe == 3) showHighlight();
    onButtonExitChooseTargetForRole();
  } else {
    showWaitingView();
  }
  // Needed for the branch with the waiting view, which does not switch the help off itself.
  all.setHelpAnimation(false);
}

void PanelNightAction::onButtonEndTurn() {
  showWaitingView();
  // The message follows the phase that init was called with, since one button serves night and
  // day.
  panelkit::emit(_isNight ? "endTurnNight" : "endTurnDay");
}

// Hands the day panel the list without the roles used here, so its show can offer the day moves
// again or the end of the turn.
void PanelNightAction::onButtonDayRoleAction() {
  gameObject().setActive(false);
  if (_panelDayAction && _gameController)
    _panelDayAction->show(_gameController->getArMyLastStepsResult(), *_gameController, _arRolesToAct, this);
}

PanelNightAction& PanelNightAction::create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  namespace column = panelkit::column;
  // Static because the panel keeps a pointer to the template and makes buttons from it long after
  // create has returned.
  static const engine::Prefab<RoleIconButton> button = roleIconButtonPrefab(roleRow, column::inner);
  engine::GameObject& root = panelkit::middleColumn(parent, "PanelNightAction");
  auto& panel = root.addComponent<PanelNightAction>();
  panel.imgMainBack = ui::image(root, theme::panel);
  panel._prefIconButton = &button;
  const auto title = [](engine::GameObject& parent, std::string name) -> engine::Text& {
    return panelkit::fitText(parent, std::move(name), column::row(titleTop, titleHeight), theme::font::title,
                             theme::accent, theme::font::body);
  };

  engine::GameObject& choose = root.addChild("PanelChooseRole");
  engine::RectTransform::of(choose).stretch();
  panel._panelChooseRole = choose;
  panel.textOfTitle = title(choose, "Title");
  // Starts 6 above the body and is 12 higher than it, to frame the buttons, until showHighlight
  // fits the height to the lines left.
  engine::GameObject& pulse = ui::panel(choose, "AnimationForRole", column::row(bodyTop - 6, bodyHeight + 12),
                                        theme::faded(theme::accent, 0.18f));
  pulse.setActive(false);
  panel._animationForRole = pulse;
  panel._panelRole = roleList(choose, "PanelRole");
  // On a narrow screen the buttons beyond the third stand side by side below the first three.
  engine::GameObject& second = choose.addChild("PanelRole2");
  // The top is 214 + 3 * 96 = 502, just below the third button of the column.
  engine::RectTransform::of(second).place(column::row(bodyTop + 3 * (roleRow + roleSpacing), roleRow));
  auto& secondRow = second.addComponent<engine::HorizontalLayoutGroup>();
  secondRow.spacing = roleSpacing;
  secondRow.childHAlign = engine::HAlign::Center;
  secondRow.childVAlign = engine::VAlign::Middle;
  // Off until placeInRows finds a narrow screen with more than two buttons.
  secondRow.setEnabled(false);
  panel._panelRole2 = second;
  panel._panelRole2Layout = secondRow;

  engine::GameObject& target = root.addChild("PanelChooseTarget");
  engine::RectTransform::of(target).stretch();
  panel._panelChooseTarget = target;
  panel._textAction = title(target, "TextAction");
  engine::GameObject& door = target.addChild("ObjectOfChooseDoor");
  engine::RectTransform::of(door).place(column::row(bodyTop, bodyHeight));
  panel._objectOfChooseDoor = door;
  panel._roleIcon = IconRole::create(door, column::row(0, roleIconSize, roleIconSize));
  // Rows inside the door view count from its own top, so bodyTop is taken off to end the text
  // above the buttons' rows.
  panel._txtRoleDescription = panelkit::fitText(
      door, "Description", column::row(roleIconSize + 12, descriptionBottom - bodyTop - roleIconSize - 12),
      theme::font::body, theme::text, theme::font::body);
  panel._txtRoleDescription->vAlign = engine::VAlign::Top;
  panel._objectOfChooseRole = roleList(target, "ObjectOfChooseRole");
  target.setActive(false);

  panel._waiting = panelkit::waitingView(root);

  // The buttons' rows at the bottom: back on the left, the end of the turn on the right, and by day
  // the way to the day panel above it; the right ones are wider, for their longer captions.
  engine::Button& end = panelkit::columnButton(root, "ButtonEndTurn", Texts::get("Game_Code", "endTurn"),
                                               column::buttonRow(0, 1, column::wideButtonWidth), theme::confirm);
  end.onClick.connect(panel, &PanelNightAction::onButtonEndTurn);
  panel._buttonEndTurn = end.gameObject();
  end.gameObject().setActive(false);  // shown by the opening, except at a table of eight
  engine::Button& exit = panelkit::columnButton(root, "ButtonExitChoosingRole", Texts::get("Game_Code", "back"),
                                                column::buttonRow(0, -1, column::narrowButtonWidth), theme::cancel);
  exit.onClick.connect(panel, &PanelNightAction::onButtonExitChooseTargetForRole);
  panel._buttonExitChoosingRole = exit.gameObject();
  engine::Button& day = panelkit::columnButton(root, "ButtonDayAction", Texts::get("Game_Code", "toDayPanel"),
                                               column::buttonRow(1, 1, column::wideButtonWidth), theme::panelBorder);
  day.onClick.connect(panel, &PanelNightAction::onButtonDayRoleAction);
  panel._buttonDayAction = day.gameObject();
  day.gameObject().setActive(false);

  // The slots of the moves made, as many as the phase allows, in a centred row.
  engine::GameObject& slots = root.addChild("Slots");
  engine::RectTransform::of(slots).place(column::row(slotTop, slotSize));
  auto& slotRow = slots.addComponent<engine::HorizontalLayoutGroup>();
  slotRow.spacing = 12;
  slotRow.childHAlign = engine::HAlign::Center;
  // Four slots cover the mafia's largest number of moves, and init hides those beyond the phase's
  // maximum.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& frame =
        ui::panel(slots, "Slot" + std::to_string(i), {.size = {slotSize, slotSize}}, theme::panelBorder);
    auto& slot = frame.addComponent<SlotForAction>();
    slot._imgAction = panelkit::picture(frame, "ImgAction", {.size = {slotSize - 8, slotSize - 8}});
    slot.reset();
    panel._arSlotsOfMadeActions.emplace_back(&slot);
  }
  root.setActive(false);
  return panel;
}

void PanelNightAction::hide() { gameObject().setActive(false); }
bool PanelNightAction::isShown() const { return gameObject().activeSelf(); }
