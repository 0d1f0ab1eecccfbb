/*
 * Shows one citizen, or just a role when there is no citizen, and plays the views of a death. init
 * chooses the picture and must run before the views that need the registry or the citizen.
 * startOpenDoor folds the picture to a sliver and sets off a puff; showDie spawns the role's
 * figure, waits, swaps in the role picture and springs it open from that same width. The views are
 * coroutines that advance once per frame and return early if there is no picture widget.
 */
#include "match/IconCitizenUI.h"

#include <algorithm>

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/ui/build.h"
#include "engine/ui/particle_burst.h"
#include "match/Citizen.h"
#include "match/PanelKit.h"
#include "roles/IRole.h"

void IconCitizenUI::init(std::shared_ptr<Citizen> citizen, std::optional<std::string> roleName, SPRITES& sprites) {
  SPRITES_ = &sprites;
  // The inherited pointer is set along with this class's own; showDie tries SPRITES_ first and
  // _SPRITES second.
  _SPRITES = &sprites;
  // Without a citizen _number keeps its former value, although the text shows "?".
  if (citizen) _number = citizen->_number;
  _citizen = citizen;
  if (engine::Text* number = _textNumber.get()) number->setText(citizen ? std::to_string(citizen->_number) : "?");
  if (engine::Image* image = _image.get()) {
    if (!citizen) {
      image->setSprite(sprites.getRole(roleName.value_or("unknown")));
    } else {
      const std::string view = citizen->_role->getServerNameForRoleView();
      // The door stands in for the role while the role view is "unknown", and also for known roles
      // in streamer mode, so that the picture does not give them away.
      image->setSprite(view == "unknown" || MyParametrs::isStreamerModeOn ? sprites.getDoor(citizen->_doorServerName)
                                                                         : sprites.getRole(view));
    }
  }
  if (citizen)
    if (engine::Image* ramka = _ramka.get()) ramka->setSprite(sprites.getDoorRamka(citizen->_doorServerName));
  // The act icon and the idea text are hidden only together with the paint image; if that is not
  // set, they stay as they are.
  if (_paintImage && !citizen) {
    _paintImage->gameObject().setActive(false);
    if (_iconOfAct) _iconOfAct->gameObject().setActive(false);
    if (_textIdeaOfRole) _textIdeaOfRole->gameObject().setActive(false);
  }
}

void IconCitizenUI::startOpenDoor() {
  // On an inactive widget no task starts, so isDoorOpened() stays false.
  if (!gameObject().activeInHierarchy()) return;
  startTask([this]() -> engine::Task { co_await playOpenDoor(); });
}

engine::Task IconCitizenUI::playOpenDoor() {
  // The door folds about its hinge in 0.6 s; the puff comes at the middle.
  engine::Image* image = _image.get();
  if (!image) co_return;
  engine::Transform& door = image->transform();
  const double length = 0.6;
  bool puffed = false;
  for (double t = 0; t < length; t += engine().time().deltaTime) {
    // k runs from 0 towards 1. At t = 0.3 it is 0.5 and the width is 1 - 0.425 = 0.575; the first
    // frame at or past that point sets off the puff, and the flag keeps later frames from
    // repeating it.
    const float k = static_cast<float>(t / length);
    door.setLocalScale({1.0f - 0.85f * k, 1, 1});
    if (!puffed && k >= 0.5f) {
      eventOpenDoorForPuff();
      puffed = true;
    }
    co_await engine::nextFrame();
  }
  // The loop stops short of k = 1, so the end width is set exactly: 1 - 0.85 = 0.15, where
  // playShowRole starts.
  door.setLocalScale({0.15f, 1, 1});
  _doorOpened = true;
}

void IconCitizenUI::eventOpenDoorForPuff() {
  if (_arPuffParticle.empty()) return;
  const int i = engine().random().range(0, static_cast<int>(_arPuffParticle.size()));
  if (engine::GameObject* puff = _arPuffParticle[static_cast<std::size_t>(i)].get()) {
    // Switching off first makes the next line a real change even if this puff is still active from
    // an earlier door.
    puff->setActive(false);
    puff->setActive(true);
  }
}

void IconCitizenUI::disablePaints() {
  if (_textIdeaOfRole) _textIdeaOfRole->gameObject().setActive(false);
  if (_paintImage) _paintImage->gameObject().setActive(false);
}

// The strings and callbacks are taken by value because the coroutine still uses role and callback
// after the two-second wait, when the caller's own may be gone. The shot sound callback runs only
// if a figure was found; callback runs either way.
engine::Task IconCitizenUI::showDie(bool isDay, std::string role, std::function<void()> callbackForAudioShoot,
                                    std::function<void(const std::string&)> callback) {
  (void)isDay;  // the figure's death pose is the figure's own
  SPRITES* sprites = SPRITES_ ? SPRITES_ : _SPRITES;
  _model = sprites ? sprites->getModel(role) : nullptr;
  if (_model) {
    engine::GameObject& parent = _pointToSpawnModel ? *_pointToSpawnModel.get() : gameObject();
    _model->instantiate(&parent);
    disablePaints();
    if (callbackForAudioShoot) callbackForAudioShoot();
  }
  co_await engine::waitSeconds(2);
  if (callback) callback(role);
  if (engine::Image* image = _image.get()) {
    // The revealed picture comes from the citizen's own role, not from the role argument, which
    // chose the figure. Without a registry or citizen the old picture stays and is still sprung
    // open.
    if (sprites && _citizen) image->setSprite(sprites->getRole(_citizen->_role->serverName()));
    image->gameObject().setActive(true);
    co_await playShowRole();
  }
}

engine::Task IconCitizenUI::playShowRole() {
  // The revealed picture springs open from the folded door.
  engine::Image* image = _image.get();
  if (!image) co_return;
  engine::Transform& picture = image->transform();
  const double length = 0.35;
  for (double t = 0; t < length; t += engine().time().deltaTime) {
    const float k = static_cast<float>(t / length);
    // Width grows from 0.15 and height from 0.9, both towards 1.1, so the picture overshoots
    // before the last line settles it at 1. At t = 0.175, k is 0.5, the width 0.625 and the height
    // 1.0.
    const float s = 0.15f + 0.95f * k;
    picture.setLocalScale({std::min(s, 1.1f), std::min(0.9f + 0.2f * k, 1.1f), 1});
    co_await engine::nextFrame();
  }
  picture.setLocalScale({1, 1, 1});
}

IconCitizenUI& IconCitizenUI::create(engine::GameObject& parent, const engine::ui::Place& place) {
  engine::GameObject& root = parent.addChild("IconCitizenUI");
  engine::RectTransform::of(root).place(place);
  IconCitizenUI& icon = root.addComponent<IconCitizenUI>();
  IconRole::buildParts(root, icon);
  const engine::Vec2 size = place.size;
  engine::GameObject& badge = engine::ui::panel(root, "NumberBadge",
                                                {.anchor = {0.5f, 0}, .position = {0, -6}, .size = {size.x * 0.6f, 44},
                                                 .pivot = {0.5f, 1}},
                                                theme::panel);
  icon._textNumber = engine::ui::text(badge, "Number", {.size = {size.x * 0.6f, 44}},
                                      {.fontSize = theme::font::caption, .color = theme::text});
  icon._pointToSpawnModel = root.addChild("PointToSpawnModel");
  for (int i = 0; i < 3; ++i) {
    // The puffs differ in place and width: x is -30, 0 and 30, y is 0, 10 and 0, and the width is
    // 0.7, 0.85 and 1.0 of the widget's.
    engine::Image& puff = panelkit::picture(root, "Puff" + std::to_string(i),
                                            {.position = {-30.0f + 30.0f * static_cast<float>(i), 10.0f * static_cast<float>(i % 2)},
                                             .size = {size.x * (0.7f + 0.15f * static_cast<float>(i)), size.y * 0.5f}});
    puff.setSprite("Figures/puff");
    puff.raycastTarget = false;
    puff.gameObject().addComponent<engine::ParticleBurst>().duration = 0.6f;
    // Hidden until eventOpenDoorForPuff picks it.
    puff.gameObject().setActive(false);
    icon._arPuffParticle.push_back(puff.gameObject());
  }
  return icon;
}
