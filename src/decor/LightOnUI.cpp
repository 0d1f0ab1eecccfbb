/*
 * Tints a lamp swatch with the style's colour and hands the button's clicks, with the style they
 * concern, to the lights controller.
 */
#include "decor/LightOnUI.h"

#include "decor/LightsController.h"
#include "decor/StyleSwatch.h"

void LightOnUI::init(std::shared_ptr<IDekorLight> light, LightsController& controller) {
  backObject = std::move(light);
  backsCotroller = &controller;
  if (_imgColor && backObject) _imgColor->color = backObject->color;
  showItem(backObject);
}

void LightOnUI::onObjectClick() {
  if (LightsController* controller = backsCotroller.get()) controller->onBackClick(*this);
}

// A purchase needs both the controller and a style; the selecting click needs only the controller,
// which gets the button itself.
void LightOnUI::onBuyClick() {
  if (LightsController* controller = backsCotroller.get(); controller && backObject)
    controller->onBuyClick(*backObject);
}

const engine::Prefab<LightOnUI>& prefabOf(LightOnUI*) {
  static const engine::Prefab<LightOnUI> made("LightOnUI", [](engine::GameObject& root) -> LightOnUI& {
    auto& button = root.addComponent<LightOnUI>();
    button.build(root);
    // The swatch starts white and its image is kept, so that init can tint it later.
    button._imgColor = &StyleSwatch::build(*button.pictureArea(), true);
    return button;
  });
  return made;
}
