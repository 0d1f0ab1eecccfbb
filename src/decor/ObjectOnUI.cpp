/*
 * Shows one decor object as a button with a fitted picture and a stock badge. After init has tied
 * the button to a shared catalogue object, update reads that object's count, so stock changes made
 * by the controller appear without a call to the button. Clicks go back to the controller.
 */
#include "decor/ObjectOnUI.h"

#include <algorithm>

#include "core/widgets/Theme.h"
#include "decor/ObjectsController.h"
#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void ObjectOnUI::init(std::shared_ptr<IDekorObject> object, ObjectsController& controller) {
  dekorObject = std::move(object);
  objectsCotroller = &controller;
  if (_imgObjects && dekorObject) {
    // The size test keeps the divisions below from dividing by zero; an object without a usable
    // room sprite shows its other sprite at the template's size.
    if (const engine::Sprite& sprite = dekorObject->spriteRender;
        sprite && sprite->width() > 0 && sprite->height() > 0) {
      _imgObjects->setSprite(sprite);
      // Fitted into the picture area, keeping the picture's proportions.
      const float k =
          std::min(150.0f / static_cast<float>(sprite->height()), 170.0f / static_cast<float>(sprite->width()));
      // A 340 x 150 sprite gives min(1, 0.5) = 0.5 and is shown at 170 x 75. Small sprites are
      // enlarged too: 85 x 50 gives 2 and becomes 170 x 100.
      engine::RectTransform::of(_imgObjects->gameObject())
          .place({.size = {k * static_cast<float>(sprite->width()), k * static_cast<float>(sprite->height())}});
    } else {
      _imgObjects->setSprite(dekorObject->sprite);
    }
  }
  showItem(dekorObject);
}

void ObjectOnUI::onObjectClick() {
  if (ObjectsController* controller = objectsCotroller.get()) controller->onObjectClick(*this);
}

void ObjectOnUI::onBuyClick() {
  if (ObjectsController* controller = objectsCotroller.get(); controller && dekorObject)
    controller->onBuyClick(*dekorObject);
}

// The badge and its text are touched only when they differ from the count. A count of 3 reads
// "X3"; zero or less hides the badge.
void ObjectOnUI::update() {
  if (!_txtCount || !dekorObject || !dekorObject->isByCount) return;
  engine::GameObject* badge = _txtCount->gameObject().parent();
  const bool shown = dekorObject->count > 0;
  if (badge && badge->activeSelf() != shown) badge->setActive(shown);
  if (shown) {
    std::string text = "X" + std::to_string(dekorObject->count);
    if (_txtCount->text() != text) _txtCount->setText(std::move(text));
  }
}

const engine::Prefab<ObjectOnUI>& prefabOf(ObjectOnUI*) {
  static const engine::Prefab<ObjectOnUI> made("ObjectOnUI", [](engine::GameObject& root) -> ObjectOnUI& {
    namespace ui = engine::ui;
    engine::RectTransform::of(root).sizeDelta = {220, 250};
    auto& button = root.addComponent<ObjectOnUI>();
    button.build(root);
    engine::GameObject& object = button.pictureArea()->addChild("Object");
    engine::RectTransform::of(object).place({.size = {170, 150}});
    auto& picture = engine::ui::image(object, engine::Color::white());
    picture.raycastTarget = false;
    button._imgObjects = &picture;
    engine::GameObject& badge = ui::panel(
        root, "Count", {.anchor = {1, 1}, .position = {-8, -8}, .size = {76, 44}, .pivot = {1, 1}}, theme::cancel);
    badge.getComponent<engine::Image>()->raycastTarget = false;
    button._txtCount =
        &ui::text(badge, "Text", {.size = {76, 44}}, {.fontSize = theme::font::caption, .color = theme::text});
    // Starts hidden, because update returns early for objects not sold by count and would never
    // hide it for them.
    badge.setActive(false);
    return button;
  });
  return made;
}
