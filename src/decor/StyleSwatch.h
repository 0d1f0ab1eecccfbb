#pragma once

#include "engine/game_object.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"

// The swatch of a style button: a tile of the style's colour, or for a light style a lamp in it.
namespace StyleSwatch {

inline engine::Image& build(engine::GameObject& area, bool lamp = false) {
  engine::GameObject& swatch = area.addChild("Swatch");
  engine::RectTransform::of(swatch).place({.size = lamp ? engine::Vec2{120, 140} : engine::Vec2{150, 130}});
  engine::Image& image = engine::ui::image(swatch, engine::Color::white());
  image.raycastTarget = false;
  image.setSprite(lamp ? "Wardrobe/swatch_lamp" : "Wardrobe/swatch_tile");
  return image;
}

}  // namespace StyleSwatch
