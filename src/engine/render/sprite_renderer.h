#pragma once

#include <string>

#include "engine/anim/tintable.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/renderer.h"

namespace engine {

// An axis-aligned box in world units.
struct Bounds {
  Vec3 min, max;
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

enum class SpriteMaskInteraction {
  None,               // drawn everywhere, masks ignored
  VisibleInsideMask,  // drawn only inside the sprite masks
};

// Draws a picture centred on its object, `size` world units large (times the object's scale),
// turned by the object's z rotation and multiplied by `color`. Sprites draw in the order of their
// sorting layer, then of `sortingOrder`, then of creation. Its colour is what colour and alpha
// animations drive.
class SpriteRenderer : public Component, public Tintable {
 public:
  SpriteRenderer();

  Color tint() const override { return color; }
  void setTint(Color c) override { color = c; }

  Sprite sprite;
  Vec2 size{1, 1};
  Color color = Color::white();
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // An unknown name draws in "Default" (one warning per name).
  void setSortingLayerName(std::string name);
  // The layer's position in the drawing order.
  int sortingLayerIndex();

  // Loads the picture of an asset path (see RenderSystem::picture); false when there is none.
  bool setSprite(std::string_view assetPath);

  // The drawn size in world units: size times the object's scale.
  Vec2 worldSize() const;
  // The box around the drawn (possibly turned) rectangle.
  Bounds worldBounds() const;
  // Whether the world point lies on the drawn rectangle.
  bool containsWorldPoint(Vec2 point) const;

  // Creation order, the last tie-break of drawing.
  unsigned long long serial() const { return serial_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::string sortingLayerName_ = "Default";
  int layerIndex_ = 0;
  unsigned layerGeneration_ = 0;
  unsigned long long serial_;
};

// A world rectangle, `size` units large times the object's scale and centred on it, inside which
// the sprites that are visible inside masks show.
class SpriteMask : public Component {
 public:
  Vec2 size{1, 1};
  Bounds worldBounds() const;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
