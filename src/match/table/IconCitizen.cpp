/*
 * Keeps one door on the table in step with its citizen. After init has tied the two together,
 * update polls the citizen's role and swaps the picture, while actions, marks, paint, guess and
 * death are pushed in through the other methods. A tap hands the action last stored by
 * setActionOnClick to the citizen card. IconCitizenUI reads the paint, the first mark and the
 * guess text back from here, so a hidden part has to stay recognisable as hidden.
 */
#include "match/table/IconCitizen.h"

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "engine/ui/text_case.h"
#include "match/model/Citizen.h"
#include "match/table/PanelAccept.h"
#include "roles/IRole.h"

namespace {

void show(const engine::Handle<engine::SpriteRenderer>& part, bool visible) {
  if (part) part->gameObject().setActive(visible);
}

}  // namespace

// An unknown role has no picture to reveal, so it shows the door in either mode. Streamer mode
// also covers a known role, but just while the citizen lives and the game runs: death or the end
// of the game reveals it. The citizen must already have a role object.
bool IconCitizen::showsDoorPicture(const Citizen& citizen, bool isStreamerModeOn) {
  if (citizen._role->serverName() == "unknown") return true;
  return isStreamerModeOn && citizen._isAlive && !citizen._isGameFinish;
}

// For a role with several pictures, target 2 gives "2" and target 3 gives "3", which recieveAction
// appends to the picture's name.
std::string IconCitizen::actionSuffix(const IRole* role, int numberOfAction) {
  if (!role || role->isSpriteImageForAllActionsTheSame() || numberOfAction == 1) return {};
  return std::to_string(numberOfAction);
}

void IconCitizen::init(std::shared_ptr<Citizen> citizen, SPRITES* sprites, PanelAccept* panelAccept) {
  if (!citizen) throw std::invalid_argument("IconCitizen::init: no citizen");
  _panelAccept = panelAccept;
  _citizen = std::move(citizen);
  if (_textNumber) _textNumber->setText(std::to_string(_citizen->_number));
  _SPRITES = sprites;
  if (_ramka && _SPRITES) _ramka->sprite = _SPRITES->getDoorRamka(_citizen->_doorServerName);
  _citizen->addIcon(this);
}

void IconCitizen::update() {
  if (!_citizen || !_role || !_SPRITES) return;
  const std::string roleName = _citizen->_role->serverName();
  // The sprite's own name tells whether the role picture is already up, which spares the work
  // below. Streamer mode skips this shortcut, since there a role picture that is already shown may
  // have to turn back into the door.
  if (!MyParametrs::isStreamerModeOn && SPRITES::nameOf(_role->sprite) == roleName) return;
  if (showsDoorPicture(*_citizen, MyParametrs::isStreamerModeOn)) {
    _role->sprite = _SPRITES->getDoor(_citizen->_doorServerName);
    _role->size = doorSize;
    _role->transform().setLocalPosition({0, 0, 0});
  } else {
    _role->sprite = _SPRITES->getRole(roleName);
    _role->size = roleSize;
    _role->transform().setLocalPosition({0, roleY, 0});
  }
}

void IconCitizen::recieveAction(const std::shared_ptr<IRole>& role, int numberOfAction) {
  const std::string suffix = actionSuffix(role.get(), numberOfAction);
  show(_actionRecieve, false);
  // The previous picture must go to the strip before the new one overwrites it below. A first
  // action finds no sprite and adds nothing, and "don_action" is left out of the strip.
  if (_actionRecieve && _actionRecieve->sprite && SPRITES::nameOf(_actionRecieve->sprite) != "don_action" &&
      _priviosActions)
    _priviosActions->addAct(_actionRecieve->sprite);
  if (role) {
    if (_actionRecieve && _SPRITES) {
      _actionRecieve->sprite = _SPRITES->getAction(role->serverName() + role->getNameOfAction() + suffix);
      show(_actionRecieve, true);
    }
    std::string_view effect;
    if (numberOfAction == 1) effect = IRole::nameOfParticle(role->nameOfParticleAction());
    else if (numberOfAction == 2) effect = IRole::nameOfParticle(role->nameOfParticleActionSecond());
    else if (numberOfAction == 3) effect = IRole::nameOfParticle(role->nameOfParticleActionThird());
    // Effects are matched by object name and are not switched off here, so those of several
    // actions can run together until a call with a null role stops them.
    if (!effect.empty())
      for (const auto& object : arAllParticlesOfEffect)
        if (object && object->name() == effect) object->setActive(true);
  } else {
    for (const auto& object : arAllParticlesOfEffect)
      if (object) object->setActive(false);
    // Clearing the sprite, not just hiding it, keeps the next call from adding the same action to
    // the strip a second time.
    if (_actionRecieve) _actionRecieve->sprite = nullptr;
  }
}

// The miner's mark has a slot of its own, so it can stand beside another role's mark, while two
// other roles replace each other in the second slot. getIconOfAct hands out the first slot, so the
// miner's mark is the one IconCitizenUI copies.
void IconCitizen::addIconOfAct(const IRole& role) {
  const bool miner = role.serverName() == "miner";
  const auto& mark = miner ? _iconOfAct : _iconOfAct2;
  if (!mark) return;
  show(mark, true);
  if (_SPRITES) mark->sprite = _SPRITES->getActionResult(role.getNameOfIconToShowForAll());
  mark->size = miner ? minerMarkSize : otherMarkSize;
}

void IconCitizen::deleteIconOfAct() {
  for (const auto* mark : {&_iconOfAct, &_iconOfAct2}) {
    show(*mark, false);
    if (*mark) (*mark)->sprite = nullptr;
  }
}

void IconCitizen::setDie(bool isDie, bool isResurected) {
  if (_died) _died->setActive(isDie);
  if (isDie) {
    if (_role) _role->color = deadTint;
    if (_particleOfRessurected) _particleOfRessurected->setActive(false);
  } else {
    if (isResurected && _particleOfRessurected) _particleOfRessurected->setActive(true);
    if (_role) _role->color = engine::Color::white();
  }
  // Death and return to life both wipe the player's guess and paint.
  setIdeaOfRole("none");
  setPaint("");
}

void IconCitizen::setIdeaOfRole(std::string_view serverName) {
  _ideaOfRole = std::string(serverName);
  if (_ideaBand) _ideaBand->setActive(serverName != "none");
  if (!_textIdeaOfRole) return;
  if (serverName != "none") {
    // The created role is used unchecked, so serverName must be "none" or a name that createRole
    // can turn into a role.
    _textIdeaOfRole->setText(engine::toUpper(IRole::createRole(serverName)->name()));
    _textIdeaOfRole->gameObject().setActive(true);
  } else {
    // The hidden text is still set to "none", because IconCitizenUI::copyMarksOfDoor decides by
    // the text, not by its visibility.
    _textIdeaOfRole->setText("none");
    _textIdeaOfRole->gameObject().setActive(false);
  }
}

void IconCitizen::setPaint(std::string_view nameOfPaint) {
  if (!_paint) return;
  _paint->sprite = (_SPRITES && !nameOfPaint.empty()) ? _SPRITES->getPaint(nameOfPaint) : nullptr;
  show(_paint, _paint->sprite != nullptr);
  _paint->size = doorSize;
}

void IconCitizen::setActionOnClick(CitizenAction action, const std::string& textOfAction) {
  _actionOnClick = std::move(action);
  _textOfAction = textOfAction;
  // A newly armed door loses its disabled overlay; for a dead citizen setDisabled returns early,
  // so the action is stored and the overlay stays as it was.
  setDisabled(false);
}

void IconCitizen::setDisabled(bool isDisabled) {
  if (_citizen && !_citizen->_isAlive) return;
  if (_disabled) _disabled->setActive(isDisabled);
}

void IconCitizen::onClick() {
  if (!_citizen || !_panelAccept) return;
  _panelAccept->show(_citizen, _SPRITES, _actionOnClick, _textOfAction);
}

void IconCitizen::playAnimForHelp(bool isPlay) {
  if (isPlay) {
    if (_animationHelpToClickOnDoor) _animationHelpToClickOnDoor->play("pulse");
    return;
  }
  if (_animationHelpToClickOnDoor) _animationHelpToClickOnDoor->stop();
  // Puts the door back to its resting scale, whatever point of the pulse it was stopped at.
  transform().setLocalScale({0.75f, 0.75f, 0});
}

void IconCitizen::setFlorParametr(int florNumber, bool isLeft, int numberOfSlot) {
  _florNumber = florNumber;
  _isLeft = isLeft;
  _numberOfSlot = numberOfSlot;
}

engine::Sprite IconCitizen::getRoleSprite() const { return _role ? _role->sprite : nullptr; }
engine::Sprite IconCitizen::getPaintSprite() const {
  return (_paint && _paint->gameObject().activeSelf()) ? _paint->sprite : nullptr;
}
