/*
 * Fills a background button from its template and passes its clicks to the controller. The prefab
 * builds the parts once, then init gives each instance its background and its controller. Clicks
 * look the controller up through a handle, so they do nothing once it is gone.
 */
#include "decor/BackOnUI.h"

#include "decor/BacksController.h"
#include "decor/StyleSwatch.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void BackOnUI::init(std::shared_ptr<IDekorBack> back, BacksController& controller) {
  backObject = std::move(back);
  lightsController = &controller;
  if (_imgColor && backObject) _imgColor->color = backObject->color;
  if (_imgPicture && backObject) _imgPicture->setSprite(thumbnailFolder + backObject->nameOfSprite);
  // Hands the same background to the base, which shows the prices and picks the selection colour.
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
    // Needs build to have run, because that creates the picture area the swatch goes into.
    button._imgColor = &StyleSwatch::build(*button.pictureArea());
    // The picture fills the swatch but for a frame of its colour.
    engine::GameObject& picture = button._imgColor->gameObject().addChild("Picture");
    engine::RectTransform::of(picture).stretch(8, 8, 8, 8);
    button._imgPicture = &engine::ui::image(picture, engine::Color::white());
    button._imgPicture->raycastTarget = false;
    return button;
  });
  return made;
}
