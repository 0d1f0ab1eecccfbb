/*
 * Shows a citizen, or just a role, as a canvas widget and plays its door opening and death reveal.
 * create builds the parts, init fills them and copies the marks from the citizen's door on the
 * table, and startOpenDoor plays the fold, whose moment sets off a puff and whose end sets
 * _doorOpened. showDie spawns the role's figure, waits, then springs the role picture open. Both
 * clips run on one Animation, reached through animation(), which binds clips and callbacks on
 * first use.
 */
#include "match/table/IconCitizenUI.h"

#include <algorithm>
#include <cctype>

#include "core/sprites/SPRITES.h"
#include "core/state/MyParametrs.h"
#include "core/widgets/Theme.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/ui/build.h"
#include "engine/ui/particle_burst.h"
#include "engine/ui/text_case.h"
#include "match/model/Citizen.h"
#include "match/table/IconCitizen.h"
#include "match/table/Model.h"
#include "roles/IRole.h"

namespace {

// Pictures made here take no raycasts, so they don't catch taps meant for the widget.
engine::Image& picture(engine::GameObject& parent, std::string name, const engine::ui::Place& place) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform::of(object).place(place);
  engine::Image& image = engine::ui::image(object, engine::Color::white());
  image.raycastTarget = false;
  return image;
}

void setShown(engine::Component* part, bool shown) {
  if (part) part->gameObject().setActive(shown);
}

// Ignores case, so "none" and "NONE" both count as no guess. The unsigned char parameter matters:
// tolower is undefined for negative values, which bytes outside ASCII can have in a plain char.
bool isNone(const std::string& text) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "none";
}

}  // namespace

// Built once and shared as const by the widgets that use it. The fold ends at 0.6 s and the last
// key holds it until 0.75 s, so the end callback comes 0.15 s after the door has stopped moving.
// The tracks address the child by the name "Image".
std::shared_ptr<const engine::AnimationClip> IconCitizenUI::openDoorClip() {
  // The door folds towards its middle in 0.6 s; the puff comes as it passes half way.
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>("openDoor", 0.75f);
    c->scale("Image", {{0.0f, {1, 1, 1}}, {0.6f, {0.12f, 1, 1}}, {0.75f, {0.12f, 1, 1}}});
    c->alpha("Image", {{0.0f, 1.0f}, {0.6f, 0.55f}});
    c->moment(puffTime, "puff");
    return std::shared_ptr<const engine::AnimationClip>(c);
  }();
  return clip;
}

// Starts at the width 0.12 where openDoor stops, overshoots to 1.12 at 0.3 s and settles at 1. The
// constant alpha track is needed as well: openDoor leaves the picture at 0.55, and this brings it
// back to full.
std::shared_ptr<const engine::AnimationClip> IconCitizenUI::showRoleClip() {
  // The revealed picture springs open from the folded door and settles.
  static const auto clip = [] {
    auto c = std::make_shared<engine::AnimationClip>("showRole", 0.45f);
    c->scale("Image", {{0.0f, {0.12f, 0.9f, 1}}, {0.3f, {1.12f, 1.12f, 1}}, {0.45f, {1, 1, 1}}});
    c->alpha("Image", {{0.0f, 1.0f}, {0.45f, 1.0f}});
    return std::shared_ptr<const engine::AnimationClip>(c);
  }();
  return clip;
}

void IconCitizenUI::awake() { animation(); }

// Takes the Animation already on the object or adds one, then binds it once. It is called before
// plays as well as from awake, and without _bound each call would register the callbacks again.
// Clips already present under these names are kept.
engine::Animation& IconCitizenUI::animation() {
  if (!_animation) {
    engine::Animation* own = gameObject().getComponent<engine::Animation>();
    _animation = own ? *own : gameObject().addComponent<engine::Animation>();
  }
  engine::Animation& anim = *_animation;
  if (!_bound) {
    _bound = true;
    if (!anim.hasClip("openDoor")) anim.addClip(openDoorClip());
    if (!anim.hasClip("showRole")) anim.addClip(showRoleClip());
    // The callbacks hold a handle instead of this, so a call that comes after the widget is gone
    // finds null and does nothing.
    engine::Handle<IconCitizenUI> self(this);
    anim.onMoment("puff", [self] {
      if (IconCitizenUI* widget = self.get()) widget->eventOpenDoorForPuff();
    });
    anim.setEndCallback([self](const std::string& clip) {
      // showRole ends on the same Animation, so the clip's name is checked before the door is
      // reported open.
      if (IconCitizenUI* widget = self.get(); widget && clip == "openDoor") widget->_doorOpened = true;
    });
  }
  return anim;
}

// With a citizen, roleName is ignored; without one, the widget shows roleName's picture, or
// "unknown", and the number "?". A citizen with no role object is treated as unknown and gets the
// door picture.
void IconCitizenUI::init(std::shared_ptr<Citizen> citizen, std::optional<std::string> roleName, SPRITES& sprites) {
  SPRITES_ = &sprites;
  _SPRITES = &sprites;
  if (citizen) _number = citizen->_number;
  _citizen = citizen;
  if (engine::Text* number = _textNumber.get()) number->setText(citizen ? std::to_string(citizen->_number) : "?");
  if (engine::Image* image = _image.get()) {
    if (!citizen) {
      image->setSprite(sprites.getRole(roleName.value_or("unknown")));
    } else {
      const std::string view = citizen->_role ? citizen->_role->getServerNameForRoleView() : std::string("unknown");
      // In streamer mode the door is shown here for dead citizens too, unlike
      // IconCitizen::showsDoorPicture, which reveals them.
      image->setSprite(view == "unknown" || MyParametrs::isStreamerModeOn ? sprites.getDoor(citizen->_doorServerName)
                                                                          : sprites.getRole(view));
    }
  }
  if (citizen)
    if (engine::Image* ramka = _ramka.get()) ramka->setSprite(sprites.getDoorRamka(citizen->_doorServerName));
  // copyMarksOfDoor uses _paintImage unchecked and relies on this return.
  if (!_paintImage) return;
  if (citizen) {
    copyMarksOfDoor(*citizen);
  } else {
    // Without a citizen the marks are hidden explicitly, so a widget filled before does not keep
    // those of its last citizen.
    setShown(_paintImage.get(), false);
    setShown(_iconOfAct.get(), false);
    setShown(_textIdeaOfRole.get(), false);
    if (_ideaBand) _ideaBand->setActive(false);
  }
}

// Takes a snapshot: later changes on the door are not followed until init runs again. The cast
// gives null when the citizen has no door or one of another type, and then paint, mark and guess
// all end up hidden.
void IconCitizenUI::copyMarksOfDoor(const Citizen& citizen) {
  const auto* door = dynamic_cast<const IconCitizen*>(citizen._iconCitizen);
  engine::Sprite paint = door ? door->getPaintSprite() : nullptr;
  _paintImage->setSprite(paint);
  setShown(_paintImage.get(), paint != nullptr);
  engine::Sprite mark;
  if (door)
    if (engine::SpriteRenderer* first = door->getIconOfAct(); first && first->gameObject().activeSelf())
      mark = first->sprite;
  if (engine::Image* icon = _iconOfAct.get()) {
    icon->setSprite(mark);
    setShown(icon, mark != nullptr);
  }
  if (engine::Text* idea = _textIdeaOfRole.get()) {
    const engine::Text* guess = door ? door->getIdeaOfRole() : nullptr;
    const std::string text = guess ? guess->text() : std::string("none");
    idea->setText(engine::toUpper(text));
    setShown(idea, !isNone(text));
    if (_ideaBand) _ideaBand->setActive(!isNone(text));
  }
}

void IconCitizenUI::startOpenDoor() {
  // Reset before playing, so a true value afterwards belongs to this opening and not to an earlier
  // one.
  _doorOpened = false;
  animation().play("openDoor");
}

void IconCitizenUI::eventOpenDoorForPuff() {
  if (_arPuffParticle.empty()) return;
  const int i = engine().random().range(0, static_cast<int>(_arPuffParticle.size()));
  if (engine::GameObject* puff = _arPuffParticle[static_cast<std::size_t>(i)].get()) {
    // Switching off first gives a puff that is still active from an earlier opening a fresh
    // activation.
    puff->setActive(false);
    puff->setActive(true);
  }
}

// Covers the guess, its band and the paint; the action mark stays as it is.
void IconCitizenUI::disablePaints() {
  setShown(_textIdeaOfRole.get(), false);
  if (_ideaBand) _ideaBand->setActive(false);
  setShown(_paintImage.get(), false);
}

// A coroutine that runs on past its first wait, so the role and the callbacks are taken by value:
// references to the caller's arguments could dangle by then. If there is no figure for the role,
// the wait, the callback and the reveal still happen.
engine::Task IconCitizenUI::showDie(bool isDay, std::string role, std::function<void()> callbackForAudioShoot,
                                    std::function<void(const std::string&)> callback) {
  SPRITES* sprites = SPRITES_ ? SPRITES_ : _SPRITES;
  _model = sprites ? sprites->getModel(role) : nullptr;
  if (_model) {
    engine::GameObject& copy = _model->instantiate(&gameObject());
    if (engine::GameObject* spawn = _pointToSpawnModel.get()) {
      // Inside a canvas the figure is placed in the widget's canvas units: at the spawn point's
      // pivot as the last layout put it, relative to the widget's pivot.
      const engine::RectTransform& own = engine::RectTransform::of(gameObject());
      const engine::RectTransform& at = engine::RectTransform::of(*spawn);
      const engine::CanvasRect o = own.rect(), p = at.rect();
      // The ratio of the laid-out rect to the nominal size is the widget's scale on the canvas. A
      // size of 0 falls back to 1 to avoid the division.
      const float sx = own.size().x != 0 ? o.w / own.size().x : 1, sy = own.size().y != 0 ? o.h / own.size().y : 1;
      const engine::Vec2 from{o.x + own.pivot.x * o.w, o.y + own.pivot.y * o.h};
      const engine::Vec2 to{p.x + at.pivot.x * p.w, p.y + at.pivot.y * p.h};
      // Dividing by the scale turns canvas units into the widget's local ones: a widget 200 wide
      // laid out at 100 has sx 0.5, so a spawn point 30 units to the right becomes local x 60.
      copy.transform().setLocalPosition({sx != 0 ? (to.x - from.x) / sx : 0, sy != 0 ? (to.y - from.y) / sy : 0, 0});
      copy.transform().setLocalEulerAngles(spawn->transform().eulerAngles() - transform().eulerAngles());
    }
    disablePaints();
    if (Model* figure = copy.getComponent<Model>()) {
      figure->init(IRole::createRole(role), "ModelOnUI", std::move(callbackForAudioShoot));
      figure->showDie(*IRole::createRole(role), isDay);
    }
  }
  co_await engine::waitSeconds(2);
  if (callback) callback(role);
  if (engine::Image* image = _image.get()) {
    // The citizen's role is read after the wait and the callback, so a change made by then is what
    // appears. The role argument serves when there is no citizen or it has no role object.
    if (sprites) image->setSprite(sprites->getRole(_citizen && _citizen->_role ? _citizen->_role->serverName() : role));
    image->gameObject().setActive(true);
  }
  animation().play("showRole");
}

// Most measures are fractions of place.size, so the widget scales with its place, while text
// heights stay fixed. Paint, mark, guess band and puffs start hidden until init or an event shows
// them.
IconCitizenUI& IconCitizenUI::create(engine::GameObject& parent, const engine::ui::Place& place) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("IconCitizenUI");
  engine::RectTransform::of(root).place(place);
  IconCitizenUI& icon = root.addComponent<IconCitizenUI>();
  IconRole::buildParts(root, icon);
  const engine::Vec2 size = place.size;
  icon._paintImage = picture(root, "Paint", {.size = {size.x * 0.9f, size.y * 0.9f}});
  icon._paintImage->gameObject().setActive(false);
  icon._iconOfAct = picture(
      root, "IconOfAct",
      {.anchor = {1, 1}, .position = {-size.x * 0.12f, -size.y * 0.1f}, .size = {size.x * 0.26f, size.x * 0.26f}});
  icon._iconOfAct->gameObject().setActive(false);
  engine::GameObject& band = ui::panel(
      root, "IdeaBand", {.anchor = {0.5f, 0.5f}, .position = {0, size.y * 0.12f}, .size = {size.x * 1.04f, 46}},
      theme::backdrop);
  // The text is a child of the band, so both have to be active for a guess to be seen; the code
  // that shows or hides one does the same to the other.
  icon._textIdeaOfRole =
      ui::text(band, "IdeaOfRole", {.size = {size.x, 46}}, {.fontSize = theme::font::caption, .color = theme::gold});
  icon._textIdeaOfRole->bestFit = true;
  icon._textIdeaOfRole->minFontSize = 16;
  icon._ideaBand = band;
  band.setActive(false);
  // Anchored to the bottom edge with its pivot at its own top, the badge hangs below the widget,
  // from 6 to 54 units under it. Its width is at least 60: a widget 80 wide would give 48 and gets
  // 60, one 200 wide gets 120.
  engine::GameObject& badge = ui::panel(
      root, "NumberBadge",
      {.anchor = {0.5f, 0}, .position = {0, -6}, .size = {std::max(size.x * 0.6f, 60.0f), 48}, .pivot = {0.5f, 1}},
      theme::panel);
  icon._textNumber = ui::text(badge, "Number", {.size = {std::max(size.x * 0.6f, 60.0f), 48}},
                              {.fontSize = theme::font::caption, .color = theme::text});
  engine::GameObject& spawn = root.addChild("PointToSpawnModel");
  engine::RectTransform::of(spawn).place({.anchor = {0.5f, 0}, .position = {0, size.y * 0.1f}, .size = {10, 10}});
  icon._pointToSpawnModel = spawn;
  // Three puffs of growing width, 0.8, 0.95 and 1.1 of the widget's, centred at -0.2, 0 and 0.2 of
  // it, the middle one slightly higher. eventOpenDoorForPuff picks one of them per opening.
  for (int i = 0; i < 3; ++i) {
    const float k = static_cast<float>(i);
    engine::Image& puff =
        picture(root, "Puff" + std::to_string(i),
                {.anchor = {0.5f, 0},
                 .position = {-size.x * 0.2f + size.x * 0.2f * k, size.y * (0.15f + 0.05f * static_cast<float>(i % 2))},
                 .size = {size.x * (0.8f + 0.15f * k), size.y * 0.4f}});
    puff.setSprite("Figures/puff");
    puff.gameObject().addComponent<engine::ParticleBurst>().duration = 0.6f;
    puff.gameObject().setActive(false);
    icon._arPuffParticle.push_back(puff.gameObject());
  }
  icon._animation = root.addComponent<engine::Animation>();
  return icon;
}
