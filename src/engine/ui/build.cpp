/*
 * Builds UI objects by adding a named child, placing its rectangle and then attaching the
 * components that draw or react. The button is put together from the other builders: a panel for
 * its background and a text child for its caption. The returned references are to objects and
 * components held by the tree under the parent.
 */
#include "engine/ui/build.h"

#include <utility>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

Text& addText(GameObject& object, const TextSpec& spec) {
  auto& text = object.addComponent<Text>();
  text.fontSize = spec.fontSize;
  text.color = spec.color;
  text.hAlign = spec.align;
  text.vAlign = spec.vAlign;
  text.wrap = spec.wrap;
  text.ellipsis = spec.ellipsis;
  // Graphics take hits by default; without this a caption would cover the button below it.
  text.raycastTarget = false;
  return text;
}

}  // namespace

Image& image(GameObject& object, Color color) {
  auto& image = object.addComponent<Image>();
  image.color = color;
  return image;
}

GameObject& panel(GameObject& parent, std::string name, const Place& place, Color color) {
  GameObject& object = parent.addChild(std::move(name));
  RectTransform::of(object).place(place);
  image(object, color);
  return object;
}

Text& text(GameObject& parent, std::string name, const Place& place, const TextSpec& spec) {
  GameObject& object = parent.addChild(std::move(name));
  RectTransform::of(object).place(place);
  return addText(object, spec);
}

Button& button(GameObject& parent, std::string name, std::string label, const Place& place, const ButtonSpec& spec) {
  // The panel's image keeps raycastTarget on, so it takes the presses for the whole button
  // rectangle.
  GameObject& object = panel(parent, std::move(name), place, spec.color);
  auto& button = object.addComponent<Button>();
  GameObject& caption = object.addChild("Label");
  // Stretching ties the caption to the button's rectangle, so it needs no Place of its own.
  RectTransform::of(caption).stretch();
  addText(caption, spec.label).setText(std::move(label));
  return button;
}

}  // namespace engine::ui
