#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class GameController;

// A numbered tutorial hint, shown at most once per installation and only when the situation fits
// it. The file "helpText" lists the hints shown; a hint counts as shown when its decimal number
// occurs anywhere in that file's text.
class PanelEducation : public engine::Component {
 public:
  engine::Handle<engine::Text> _textOfHelp;
  std::function<void()> _callback;
  GameController* _gameController = nullptr;
  std::string _text;

  // Shows the hint when it is due, else runs the callback at once.
  void init(const std::string& text, int number, GameController* gameController, std::function<void()> callback);
  // Hides the panel and runs the stored callback.
  void onClick();
  // Whether the hint is due; records it in "helpText" when it is.
  bool checkIsHelpNeed(int number);
  bool checkConditionOfHelp(int numberHelp) const;

  // The panel under a canvas, hidden: a dimmed screen with a card holding the hint; a tap anywhere closes it.
  static PanelEducation& create(engine::GameObject& parent);

  static constexpr const char* fileName = "helpText";
};
