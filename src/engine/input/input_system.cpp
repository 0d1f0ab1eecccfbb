/*
 * Turns the backend's queued events into calls on UI handlers, input fields and world click
 * targets. A press picks its receivers and stores them in press_, drag_ or worldPress_; later
 * moves and the release go to those stored receivers, not to whatever is then under the pointer.
 * The pointer is over the UI or the world, never both, because a UI hit ends the press before the
 * world is tried. Callbacks may destroy components, so the handlers are read again through their
 * handles after such calls.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/click_target.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The nearest enabled component at or above the object that implements T.
template <class T>
std::pair<Component*, T*> handlerAbove(GameObject* object) {
  // Returns the component along with the interface: the first feeds a handle that tells whether
  // the owner still lives, the second takes the calls. A null object gives a null pair.
  for (GameObject* o = object; o; o = o->parent())
    for (Component* c : o->getComponents<Component>())
      if (auto* t = dynamic_cast<T*>(c); t && c->isActiveAndEnabled()) return {c, t};
  return {nullptr, nullptr};
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where a click target stands among overlapping ones; the greatest takes the click. A target on a
// drawn sprite ranks as the sprite is drawn (layer, order, then creation); one without ranks as
// on the "Default" layer at order 0, under the sprites drawn there.
struct TargetRank {
  // The defaulted comparison goes through the members in declaration order, so their order is the
  // picking rule. Order 1 with priority 0 beats order 0 with priority 5 on the same layer.
  int layer = 0;
  int order = 0;
  int priority = 0;
  long long drawn = -1;  // the sprite's creation serial, -1 without a drawn sprite
  float nearness = 0;    // minus z: nearer the camera ranks higher
  auto operator<=>(const TargetRank&) const = default;
};

TargetRank rankOf(ClickTarget& target, RenderSystem& rendering, int defaultLayer) {
  TargetRank rank{defaultLayer, 0, target.priority, -1, -target.transform().position().z};
  auto* sprite = target.gameObject().getComponent<SpriteRenderer>();
  if (sprite && sprite->isActiveAndEnabled() && sprite->sprite && sprite->sortingLayerIndex() >= 0) {
    rank.layer = sprite->sortingLayerIndex();
    rank.order = sprite->sortingOrder;
    rank.drawn = static_cast<long long>(sprite->serial());
  }
  return rank;
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  // The hook captures this, so the destructor has to remove it.
  hook_ = engine.addFrameHook(FramePhase::Input, [this] { processFrame(); });
}

InputSystem::~InputSystem() { engine_.removeFrameHook(hook_); }

InputSystem& InputSystem::of(Engine& engine) { return engine.subsystem<InputSystem>(); }

void InputSystem::add(ClickTarget& target) {
  // A second add changes nothing, so a target keeps its place in the enabling order that breaks
  // ties.
  if (std::find(targets_.begin(), targets_.end(), &target) == targets_.end()) targets_.push_back(&target);
}

void InputSystem::remove(ClickTarget& target) { std::erase(targets_, &target); }

void InputSystem::processFrame() {
  // Cleared before the events are handled, so the flag speaks for this frame alone.
  anyKeyDown_ = false;
  events_.clear();
  engine_.backend().takeInputEvents(events_);
  for (const InputEvent& e : events_) handle(e);
}

void InputSystem::handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::PointerDown: press(event.position); break;
    case Kind::PointerMove: move(event.position); break;
    case Kind::PointerUp: release(event.position); break;
    case Kind::KeyDown: {
      anyKeyDown_ = true;
      InputField* field = UiSystem::of(engine_).selected();
      if (!field) break;
      if (event.key == KeyCode::Backspace) field->backspace();
      else if (event.key == KeyCode::Enter) field->submit();
      break;
    }
    case Kind::TextInput:
      if (InputField* field = UiSystem::of(engine_).selected()) field->insert(event.text);
      break;
  }
}

PointerData InputSystem::data(Vec2 at) {
  // The delta runs from the previous call, which makes each call consume the movement: going from
  // (10, 0) to (14, 0) gives (4, 0), and a second call at the same point gives zero.
  PointerData d{at, pressAt_, at - last_, pressCanvas_.get()};
  last_ = at;
  return d;
}

ClickTarget* InputSystem::worldTargetAt(Vec2 screen) {
  if (targets_.empty()) return nullptr;
  const Camera* camera = Camera::main(engine_);
  if (!camera || !camera->showsAnything() || !camera->pixelRect().contains(screen)) return nullptr;
  const Vec2 world = camera->screenToWorld(screen).xy();
  RenderSystem& rendering = RenderSystem::of(engine_);
  const int defaultLayer = rendering.sortingLayers().find("Default");
  ClickTarget* best = nullptr;
  TargetRank bestRank;
  for (ClickTarget* t : targets_) {  // in enabling order: among equals the last enabled wins
    if (!t->isActiveAndEnabled() || t->gameObject().destroyRequested() || !t->worldBounds().contains(world)) continue;
    const TargetRank rank = rankOf(*t, rendering, defaultLayer);
    if (!best || rank >= bestRank) {
      best = t;
      bestRank = rank;
    }
  }
  return best;
}

void InputSystem::press(Vec2 at) {
  anyKeyDown_ = true;
  // Must run while pressed_ is still true, or release would return at once and the old receivers
  // would never hear of it.
  if (pressed_) release(pointer_);  // a lost release: end the previous press first
  pressed_ = true;
  dragging_ = false;
  // Setting last_ too makes the delta of the press itself zero.
  pointer_ = pressAt_ = last_ = at;
  press_ = {};
  drag_ = {};
  worldPress_.reset();

  UiSystem& ui = UiSystem::of(engine_);
  const UiSystem::Hit hit = ui.raycast(at);
  pressCanvas_ = hit.canvas;
  InputField* selected = ui.selected();
  // The old field is deactivated before the new target hears of the press.
  if (selected && handlerAbove<PointerTarget>(hit.object).first != selected) selected->deactivate();
  if (hit) {
    const auto pressed = handlerAbove<PointerTarget>(hit.object);
    press_ = {pressed.first, pressed.second};
    auto* const target = pressed.second;  // a plain name: clang 14 cannot capture structured bindings
    auto [dragOwner, dragger] = handlerAbove<DragTarget>(hit.object);
    drag_ = {dragOwner, dragger};
    clickable_ = target != nullptr;
    if (target) engine_.guarded("a pointer press", [&] { target->pointerDown(data(at)); });
    // Returns even when no handler was found, so a plain graphic still shields the world behind
    // it.
    return;
  }
  if (ClickTarget* world = worldTargetAt(at)) {
    worldPress_ = world;
    world->onPointerDown.invoke();
  }
}

void InputSystem::move(Vec2 at) {
  pointer_ = at;
  if (!pressed_) return;
  // Built once and shared by the calls below, since a second data(at) would report no movement.
  const PointerData d = data(at);
  DragTarget* dragger = drag_.get();
  if (!dragging_) {
    // After a press at (100, 100), a move to (106, 108) is exactly 10 pixels away and starts the
    // drag; (105, 108) does not.
    if (!dragger || distance(at, pressAt_) < dragThreshold) return;
    dragging_ = true;
    // When one component handles both, the press is kept and the release can still click it after
    // the drag.
    if (press_.owner.get() != drag_.owner.get()) {
      // The drag belongs to something else (a list under a button): the button is let go unclicked.
      if (PointerTarget* target = press_.get()) engine_.guarded("a pointer release", [&] { target->pointerUp(d); });
      press_ = {};
      clickable_ = false;
    }
    if ((dragger = drag_.get())) engine_.guarded("a drag start", [&] { dragger->beginDrag(d); });
  }
  if ((dragger = drag_.get())) engine_.guarded("a drag", [&] { dragger->drag(d); });
}

void InputSystem::release(Vec2 at) {
  if (!pressed_) return;
  // Delivers the last stretch of movement, which may itself start a drag and cancel the click. It
  // needs pressed_ still set.
  move(at);
  pointer_ = at;
  pressed_ = false;
  if (PointerTarget* target = press_.get()) {
    engine_.guarded("a pointer release", [&] { target->pointerUp(data(at)); });
    // The handler is read again because pointerUp may have destroyed its owner.
    if (clickable_ && (target = press_.get())) {
      const UiSystem::Hit hit = UiSystem::of(engine_).raycast(at);
      if (hit && handlerAbove<PointerTarget>(hit.object).second == target)
        engine_.guarded("a click", [&] { target->pointerClick(data(at)); });
    }
  }
  if (dragging_)
    if (DragTarget* dragger = drag_.get()) engine_.guarded("a drag end", [&] { dragger->endDrag(data(at)); });
  dragging_ = false;
  press_ = {};
  drag_ = {};
  if (ClickTarget* world = worldPress_.get()) {
    worldPress_.reset();
    world->onPointerUp.invoke();
    // The click needs the pointer to be clear of UI and the same target to be on top still.
    if (world->isActiveAndEnabled() && !UiSystem::of(engine_).raycast(at) && worldTargetAt(at) == world)
      world->onClick.invoke();
  }
}

}  // namespace engine
