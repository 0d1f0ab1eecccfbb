#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/pointer.h"

namespace engine {

class Canvas;
class ClickTarget;
class Component;
class Engine;

// Pointer, key and text input of one engine (Engine::subsystem). At the start of every frame
// (FramePhase::Input) it takes the backend's events in order and delivers them:
// - a press goes to the topmost UI graphic under the pointer (its nearest PointerTarget), else to the
//   world click target under it; a release over the same target clicks it;
// - moving a pressed pointer by dragThreshold pixels starts a drag on the nearest DragTarget above
//   the pressed graphic, which then cancels the click of a different press target;
// - text and backspace go to the selected input field, Enter ends its edit, and a press that does
//   not land on the selected field ends it too.
class InputSystem {
 public:
  static constexpr float dragThreshold = 10;  // output pixels

  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  static InputSystem& of(Engine& engine);

  // Whether a key or the pointer went down in this frame.
  bool anyKeyDown() const { return anyKeyDown_; }
  bool pointerPressed() const { return pressed_; }
  Vec2 pointerPosition() const { return pointer_; }

  // The world click target under a screen point, through the main camera; nullptr when none.
  ClickTarget* worldTargetAt(Vec2 screen);

  // Handles one event now (the frame hook does this for the backend's events).
  void handle(const InputEvent& event);

  void add(ClickTarget& target);
  void remove(ClickTarget& target);

 private:
  // A handler interface on a component, usable while the component lives.
  template <class T>
  struct Receiver {
    Handle<Component> owner;
    T* handler = nullptr;
    T* get() const { return owner ? handler : nullptr; }
  };

  void processFrame();
  void press(Vec2 at);
  void move(Vec2 at);
  void release(Vec2 at);
  PointerData data(Vec2 at);

  Engine& engine_;
  int hook_ = 0;
  std::vector<InputEvent> events_;
  std::vector<ClickTarget*> targets_;
  bool anyKeyDown_ = false;
  bool pressed_ = false;
  bool dragging_ = false;
  bool clickable_ = false;
  Vec2 pointer_, pressAt_, last_;
  Receiver<PointerTarget> press_;
  Receiver<DragTarget> drag_;
  Handle<Canvas> pressCanvas_;
  Handle<ClickTarget> worldPress_;
};

}  // namespace engine
