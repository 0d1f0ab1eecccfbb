#pragma once

#include <string>

#include "menu/review/IUpdatePanel.h"

namespace engine {
class GameObject;
}

// A notice shown once per install, at the first full showing of the menu after the training
// games; its marker file remembers that it was shown.
class UpdatePanel : public IUpdatePanel {
 public:
  // The name of the notice's marker file; each notice has its own.
  std::string updateName;

  void show() override;
  void onExitClick();

  // A hidden notice under parent with its marker file name, heading and text (Menu_Code keys).
  static UpdatePanel& create(engine::GameObject& parent, std::string updateName, const std::string& titleKey,
                             const std::string& textKey);
};
