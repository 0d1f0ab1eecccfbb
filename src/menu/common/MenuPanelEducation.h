#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "match/flow/PanelEducation.h"
#include "menu/common/IPanelEducation.h"

// The menu's way to the tutorial hint panel: the match's PanelEducation, with no match controller.
class MenuPanelEducation : public IPanelEducation {
 public:
  engine::Handle<PanelEducation> _panel;

  void init(const std::string& text, int number, std::function<void()> callback) override;

  // The hint panel over everything else of parent (a canvas), and this adapter on it.
  static MenuPanelEducation& create(engine::GameObject& parent);
};
