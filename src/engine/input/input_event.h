#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

// Keys the engine tells apart; every other key arrives as Other.
enum class KeyCode { Other, Backspace, Enter, Escape };

// One platform input event, in output pixels (y down). The backend collects them while pumping
// its events; the input system hands them to the UI and the world once per frame.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, TextInput };
  Kind kind = Kind::PointerMove;
  Vec2 position;                 // pointer events
  KeyCode key = KeyCode::Other;  // KeyDown
  std::string text;              // TextInput: UTF-8

  static InputEvent pointer(Kind kind, Vec2 position) { return {kind, position, KeyCode::Other, {}}; }
  static InputEvent keyDown(KeyCode key) { return {Kind::KeyDown, {}, key, {}}; }
  static InputEvent textInput(std::string text) { return {Kind::TextInput, {}, KeyCode::Other, std::move(text)}; }
};

}  // namespace engine
