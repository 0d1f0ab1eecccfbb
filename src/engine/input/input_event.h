#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

// Keys the engine tells apart; every other key arrives as Other.
enum class Key { Other, Backspace, Enter, Escape };

// One platform input event, in output pixels (y down). The backend collects them while pumping
// its events; the input system hands them to the UI and the world once per frame.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, TextInput };
  Kind kind = Kind::PointerMove;
  Vec2 position;     // pointer events
  Key key = Key::Other;  // KeyDown
  std::string text;  // TextInput: UTF-8

  static InputEvent pointer(Kind kind, Vec2 position) { return {kind, position, Key::Other, {}}; }
  static InputEvent keyDown(Key key) { return {Kind::KeyDown, {}, key, {}}; }
  static InputEvent textInput(std::string text) { return {Kind::TextInput, {}, Key::Other, std::move(text)}; }
};

}  // namespace engine
