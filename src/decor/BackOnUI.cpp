#include "decor/BackOnUI.h"

#include "decor/BacksController.h"
#include "decor/StyleSwatch.h"

void BackOnUI::init(std::shared_ptr<IDekorBack> back, BacksController& controller) {
  backObject = std::move(back);
  lightsController = &controller;
  if (_imgColor && backObject) _imgColor->color = backObject->color;
  showItem(backObject);
}

void BackOnUI::onObjectClick() {
  if (BacksController* controller = lightsController.get()) controller->onBackClick(*this);
}

void BackOnUI::onBuyClick() {
  if (BacksController* controller = lightsController.get(); controller && backObject)
    controller->onBuyClick(*backObject);
}

const engine::Prefab<BackOnUI>& prefabOf(BackOnUI*) {
  static const engine::Prefab<BackOnUI> made("BackOnUI", [](engine::GameObject& root) -> BackOnUI& {
    auto& button = root.addComponent<BackOnUI>();
    button.build(root);
    button._imgColor = &StyleSwatch::build(*button.pictureArea());
    return button;
  });
  return made;
}
