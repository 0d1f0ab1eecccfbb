/*
 * Builds small pieces of widget layout in code: each helper adds its components to a game object
 * and returns the main one for further setup. The text and button helpers first create and place a
 * child of the given parent, while the image helper works on the object it is given. A button is
 * made from the other two, an image as its face and a text as its caption.
 */
#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Small helpers that build the shared widgets' layouts.
namespace widget_layout {

inline constexpr engine::Color panelColor{0.13f, 0.13f, 0.17f, 0.95f};
inline constexpr engine::Color okColor{0.18f, 0.55f, 0.3f, 1};
inline constexpr engine::Color noColor{0.62f, 0.2f, 0.2f, 1};

inline engine::Image& image(engine::GameObject& object, engine::Color color) {
  auto& image = object.addComponent<engine::Image>();
  image.color = color;
  return image;
}

// The text stays empty until the caller sets it; its colour keeps the component's default.
inline engine::Text& text(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size, float fontSize, engine::HAlign align) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform::of(object).place(anchor, position, size);
  auto& text = object.addComponent<engine::Text>();
  text.fontSize = fontSize;
  text.hAlign = align;
  text.vAlign = engine::VAlign::Middle;
  // The text takes no pointer hits, so a caption does not catch clicks meant for its button.
  text.raycastTarget = false;
  return text;
}

inline engine::Button& button(engine::GameObject& parent, std::string name, std::string label, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, engine::Color color) {
  engine::GameObject& object = parent.addChild(std::move(name));
  engine::RectTransform::of(object).place(anchor, position, size);
  image(object, color);
  auto& button = object.addComponent<engine::Button>();
  // The caption is centred and has the button's full size, so both cover the same area.
  engine::Text& caption = text(object, "Label", {0.5f, 0.5f}, {0, 0}, size, 40, engine::HAlign::Center);
  caption.setText(std::move(label));
  return button;
}

}  // namespace widget_layout
