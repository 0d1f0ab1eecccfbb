#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
}

// The yes/no dialog: shows a question in capitals and runs the action of the button pressed, then
// hides itself.
class AcceptMenuPanel : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;
  std::function<void()> _actionOk;
  std::function<void()> _actionNo;

  // Upper-cases text by the rules of the current language, stores the two actions (either may be
  // empty) and shows the dialog.
  void show(const std::string& text, std::function<void()> actionOk, std::function<void()> actionNo);
  void onClickOK();
  void onClickNO();

  // The dialog with its layout under a canvas object, hidden: a dimming backdrop that takes the taps
  // meant for the screen beneath, an opaque box with the question and the buttons "OK" and "NO"
  // (captioned from the string tables) bound to onClickOK and onClickNO.
  static AcceptMenuPanel& create(engine::GameObject& parent);

 private:
  // Runs the action (when there is one) and hides the dialog, also when the action fails.
  void answer(const std::function<void()>& action);
};
