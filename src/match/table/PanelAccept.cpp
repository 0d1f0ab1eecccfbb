/*
 * Runs the citizen card from opening to closing. show picks the views from the player's side, the
 * action, the table size and whether the citizen lives, then openCard records whether a move can
 * be confirmed and makes the card visible. The tab methods rely on that record when they switch
 * views. OK hands the citizen to the stored action, while a paint tap marks the door and may offer
 * role guesses, and a chosen guess closes the card.
 */
#include "match/table/PanelAccept.h"

#include "core/state/MyParametrs.h"
#include "core/state/Player.h"
#include "core/text/Texts.h"
#include "engine/engine.h"
#include "match/model/AllCitizens.h"
#include "match/model/Citizen.h"
#include "match/model/IGameController.h"
#include "match/model/RoomStuff.h"
#include "match/table/IconCitizen.h"
#include "roles/IRole.h"

namespace {

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

void destroyChildren(const engine::Handle<engine::GameObject>& parent) {
  if (!parent) return;
  for (engine::GameObject* child : parent->children()) parent->engine().destroy(*child);
}

// Without a known player the card takes the peaceful layout.
bool isMafiaPlayer() { return MyParametrs::myPlayer && MyParametrs::myPlayer->_isMafia; }

}  // namespace

// The card's own table comes before the controller's; with neither, the table does not count as
// one of eight.
bool PanelAccept::isEightTable() const {
  const AllCitizens* table = _allCitizens;
  if (!table && _gameController) table = _gameController->findAllCitizens();
  return table && table->size() == 8;
}

const RoomStuff* PanelAccept::rolesInPlay() const {
  if (_roomStuff) return _roomStuff;
  return _gameController ? _gameController->getRoomStuff() : nullptr;
}

IconCitizen* PanelAccept::door() const {
  return _citizen ? dynamic_cast<IconCitizen*>(_citizen->_iconCitizen) : nullptr;
}

void PanelAccept::show(const std::shared_ptr<Citizen>& citizen, SPRITES* sprites, CitizenAction action,
                       const std::string& textOfAction) {
  SPRITES_ = sprites;
  // Restarting the count lets the first paint tap of each opening offer the guesses; clearPanels
  // below removes the buttons left from the previous opening.
  numberClickToPanit = 0;
  const bool mafia = isMafiaPlayer();
  setShown(_paintRed, !mafia);
  setShown(_paintRedYellow, !mafia);
  setShown(_paintRedGreen, !mafia);
  setShown(_panelOfChooseRole_PlayerMafia, mafia);
  setShown(_panelOfChooseRole_PlayerMirn, !mafia);
  clearPanels();
  _action = std::move(action);
  _citizen = citizen;
  if (_iconCitizen) _iconCitizen(citizen, sprites);
  if (_textOfAction) _textOfAction->setText(textOfAction);
  if (_action) {
    setShown(_panel_OK_NO, true);
    // The execute question is recognised only by its text, so the prompt passed in must equal it
    // exactly.
    const bool execute = _executeQuestion && textOfAction == _executeQuestion();
    if (execute && !isEightTable()) {
      if (_education) _education(_help20 ? _help20() : std::string(), 20);
      if (_animation) _animation->play("Anim_Revert");
    } else {
      if (_animation) _animation->play("Anim_SelectNightActionTarget");
      // Away from a table of eight, an action other than the execute question opens here and keeps
      // OK even for a dead citizen. The execute question, and every action at a table of eight, go
      // on to the check that hides OK for the dead.
      if (!isEightTable()) {
        openCard(textOfAction);
        return;
      }
    }
    if (_citizen && !_citizen->_isAlive) setShown(_panel_OK_NO, false);
  } else {
    if (_animation) _animation->play(isEightTable() ? "Anim_SelectNightActionTarget" : "Anim_Revert");
    setShown(_panel_OK_NO, false);
  }
  openCard(textOfAction);
}

void PanelAccept::openCard(const std::string& textOfAction) {
  // Taken now because the tabs later hide and show this panel, after which its state no longer
  // tells whether there is a move to confirm.
  _canConfirm = _panel_OK_NO && _panel_OK_NO->activeSelf();
  if (engine::Text* reason = _textNoAction.get()) {
    // Death outranks the other reasons. For a living citizen, a prompt text gives "Accept_Barred"
    // and an empty one "Accept_NoAction"; showReason hides the text when a move can be confirmed.
    const char* key = _citizen && !_citizen->_isAlive ? "Accept_Dead"
                      : !textOfAction.empty()         ? "Accept_Barred"
                                                      : "Accept_NoAction";
    reason->setText(Texts::get("Game_Code", key));
  }
  showReason();
  gameObject().setActive(true);
}

void PanelAccept::showReason() {
  if (engine::Text* reason = _textNoAction.get())
    reason->gameObject().setActive(!_canConfirm && !(_panel_Paint && _panel_Paint->activeSelf()));
}

void PanelAccept::onOKclick() {
  // The card closes first: the action may open the next step of the phase.
  const auto action = _action;
  // Local copies are needed because an action that calls show replaces both members while it is
  // still running.
  const auto citizen = _citizen;
  gameObject().setActive(false);
  if (action) action(citizen, nullptr);
}

void PanelAccept::onEXITclick() { gameObject().setActive(false); }

void PanelAccept::show_OK_NO_Panel() {
  if (_allToggle.size() > 1) changeToggle(_allToggle[1].get());
  // Without a move to confirm, the tab shows why instead of an OK that does nothing.
  setShown(_panel_OK_NO, _canConfirm);
  setShown(_panel_Paint, false);
  showReason();
}

void PanelAccept::show_Paint_Panel() {
  if (!_allToggle.empty()) changeToggle(_allToggle[0].get());
  setShown(_panel_OK_NO, false);
  setShown(_panel_Paint, true);
  showReason();
}

// Dims every tab before lighting one, so at most one is lit; a null image leaves them all dim.
void PanelAccept::changeToggle(engine::Image* img) {
  for (const auto& tab : _allToggle)
    if (tab) tab->color = tabOff;
  if (img) img->color = tabOn;
}

void PanelAccept::clearPanels() {
  destroyChildren(_parentForLogs);
  destroyChildren(_parentForRoleToIdea_Mirnie_PlayerMirn);
  destroyChildren(_parentForRoleToIdea_Mafia_PlayerMirn);
  destroyChildren(_parentForRoleToIdea_Mirnie_PlayerMafia);
}

void PanelAccept::paintCitizen(const std::string& nameOfPait) {
  numberClickToPanit += 1;
  if (IconCitizen* icon = door()) icon->setPaint(nameOfPait);
  // A first tap with "Ramka_Red" paints the door and keeps the card open with guess buttons. A
  // second tap, or a first one with "Ramka_Yellow" or an empty name, sets the guess to "none" and
  // closes the card.
  if (numberClickToPanit == 1 && !nameOfPait.empty() && nameOfPait != "Ramka_Yellow") {
    const RoomStuff* roomStuff = rolesInPlay();
    if (!roomStuff || !_prefIconRole) return;
    const bool mafia = isMafiaPlayer();
    for (const auto& role : roomStuff->roles()) {
      // Dead roles and "mirnie" get no guess button.
      if (!role || !role->isAlive || role->serverName() == "mirnie") continue;
      // Mafia roles go to the same list for both sides; only the list for the other roles depends
      // on the player's side.
      const auto& parent = role->isMafia() ? _parentForRoleToIdea_Mafia_PlayerMirn
                           : mafia         ? _parentForRoleToIdea_Mirnie_PlayerMafia
                                           : _parentForRoleToIdea_Mirnie_PlayerMirn;
      if (!parent) continue;
      const std::string name = role->serverName();
      // The button keeps a handle instead of a plain pointer, so a tap after the card is gone does
      // nothing.
      engine::Handle<PanelAccept> self(this);
      _prefIconRole(*parent, role, SPRITES_, [self, name] {
        if (PanelAccept* panel = self.get()) panel->ideaOfRoleToCitizen(name);
      });
    }
    return;
  }
  ideaOfRoleToCitizen("none");
}

// Closes the card even when the citizen has no door to note the guess on.
void PanelAccept::ideaOfRoleToCitizen(const std::string& serverNameOfRole) {
  if (IconCitizen* icon = door()) icon->setIdeaOfRole(serverNameOfRole);
  gameObject().setActive(false);
}
