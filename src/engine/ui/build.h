#pragma once

#include <string>

#include "engine/math.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// Small builders for UI layouts in code: each makes one child object (placed by a ui::Place) with
// its components, and returns the component a caller usually keeps. They take every colour and size
// from their arguments; a game passes its own theme.
namespace engine::ui {

// How a text looks. Texts made here take no pointer hits, so a click passes to what is under them.
struct TextSpec {
  float fontSize = 36;
  Color color = Color::white();
  HAlign align = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  // With wrap off: a line too wide for its rectangle is cut and ended with "…" (Text::ellipsis).
  bool ellipsis = false;
};

// How a button looks: its background colour and its caption, which fills the button.
struct ButtonSpec {
  Color color = Color::white();
  TextSpec label{.fontSize = 40};
};

// A plain rectangle (or, after setSprite, a picture) of the given colour on the object itself.
Image& image(GameObject& object, Color color);
// A child filled with a colour: a box to put other widgets in.
GameObject& panel(GameObject& parent, std::string name, const Place& place, Color color);
// A child showing text (empty until setText).
Text& text(GameObject& parent, std::string name, const Place& place, const TextSpec& spec = {});
// A child button: a coloured rectangle with a child "Label" text showing label.
Button& button(GameObject& parent, std::string name, std::string label, const Place& place,
               const ButtonSpec& spec = {});

}  // namespace engine::ui
