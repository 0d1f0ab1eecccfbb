#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

// The error toast: shows a text for 5 seconds. Each show starts a timer of its own; hiding the toast
// stops them all, so it disappears 5 seconds after the first show since it was last hidden. Its
// update button, when it has one, is enabled and shown only for a text that asks for an update;
// the toast grows to hold it below the text.
class ErrorMessage : public engine::Component {
 public:
  static constexpr double shownSeconds = 5;
  // The toast's size in reference units: the text alone, and the text over the update button.
  static constexpr float width = 1300, height = 150, heightWithButton = 245;

  engine::Handle<engine::Text> _text;
  engine::Handle<engine::Button> _btn;

  void show(const std::string& text);
  // Bound to the update button: opens the app's store page (the "storePage" setting).
  void openRefToUpdate();

  // The toast with its layout under a canvas object, hidden, with an update button.
  static ErrorMessage& create(engine::GameObject& parent);
};
