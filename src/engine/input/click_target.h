#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/signal.h"

namespace engine {

// An axis-aligned box in world units.
struct WorldBox {
  Vec2 min, max;
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// Makes a world object take pointer presses and clicks (a door, a decor slot). Its box is either set
// by the game in world units (setWorldBounds, e.g. a sprite's bounds) or `size` around the object's
// world position plus `offset`, scaled with the object. A UI graphic under the pointer takes the
// press first. Among overlapping targets the one drawn on top takes the click: a target on an
// object with a drawn SpriteRenderer ranks by the sprite's sorting layer and order, one without
// as on the "Default" layer at order 0; among equals the highest priority wins, then the sprite
// drawn last (above a target without a sprite), then the one nearest the camera (lowest z), then
// the one enabled last.
class ClickTarget final : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset;
  int priority = 0;
  Signal<> onPointerDown;
  Signal<> onPointerUp;
  Signal<> onClick;

  void setWorldBounds(WorldBox box) { bounds_ = box; }
  void clearWorldBounds() { bounds_.reset(); }
  WorldBox worldBounds() const;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  std::optional<WorldBox> bounds_;
};

}  // namespace engine
