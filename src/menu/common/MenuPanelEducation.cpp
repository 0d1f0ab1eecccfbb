#include "menu/common/MenuPanelEducation.h"

#include "core/widgets/Theme.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

void MenuPanelEducation::init(const std::string& text, int number, std::function<void()> callback) {
  _panel->init(text, number, nullptr, std::move(callback));
}

MenuPanelEducation& MenuPanelEducation::create(engine::GameObject& parent) {
  PanelEducation& panel = PanelEducation::create(parent);
  // Over the menu the hint's card stands above the tab bar (150 high), not across it; the
  // panel's backdrop dims the bars.
  if (engine::GameObject* card = panel.gameObject().findChild("Card")) {
    engine::RectTransform& rect = engine::RectTransform::of(*card);
    rect.setAnchoredPosition({rect.anchoredPosition().x, 150 + theme::gap});
  }
  auto& adapter = panel.gameObject().addComponent<MenuPanelEducation>();
  adapter._panel = panel;
  return adapter;
}
