#pragma once

#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

// A picture stretched over the rectangle, tinted by color (alpha included) and rotated with the
// object (the z angles from the canvas down). Without a picture it is a plain rectangle of color.
class Image final : public Graphic {
 public:
  const Sprite& sprite() const { return sprite_; }
  void setSprite(Sprite sprite);
  // A picture by asset path, loaded when first drawn ("Backs/Back3"); a missing one draws nothing.
  void setSprite(std::string_view assetPath);
  const std::string& spritePath() const { return path_; }

  void draw(UiDrawContext& context) override;

 private:
  Sprite sprite_;
  std::string path_;
  bool pathTried_ = false;
};

}  // namespace engine
