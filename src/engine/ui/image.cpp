/*
 * Draws a sprite given directly or loaded by path on the first draw. With neither it fills its
 * rectangle with the colour.
 */
#include "engine/ui/image.h"

namespace engine {

void Image::setSprite(Sprite sprite) {
  sprite_ = std::move(sprite);
  path_ = sprite_ ? sprite_->name() : std::string();
  // Stops draw from loading by the sprite's name, which is kept in path_ only for reporting.
  pathTried_ = true;
}

void Image::setSprite(std::string_view assetPath) {
  sprite_.reset();
  path_ = assetPath;
  pathTried_ = false;
}

void Image::draw(UiDrawContext& context) {
  if (!sprite_ && !pathTried_ && !path_.empty()) {
    // Set before loading, so a missing picture is requested once and not every frame.
    pathTried_ = true;
    sprite_ = context.renderer.picture(path_);
  }
  const Color tint = faded(color, context.alpha);
  if (tint.a <= 0) return;
  if (sprite_) context.renderer.drawSprite(*sprite_, context.rect, context.rotation, tint);
  else if (path_.empty()) context.renderer.fillRect(context.rect, tint);
}

}  // namespace engine
