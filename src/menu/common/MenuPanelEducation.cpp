#include "menu/common/MenuPanelEducation.h"

#include "engine/game_object.h"

void MenuPanelEducation::init(const std::string& text, int number, std::function<void()> callback) {
  _panel->init(text, number, nullptr, std::move(callback));
}

MenuPanelEducation& MenuPanelEducation::create(engine::GameObject& parent) {
  PanelEducation& panel = PanelEducation::create(parent);
  auto& adapter = panel.gameObject().addComponent<MenuPanelEducation>();
  adapter._panel = panel;
  return adapter;
}
