/*
 * Resolves a sprite's layer and computes the world-space geometry of sprites and masks. Sizes are
 * multiplied by the absolute lossy scale, so a mirrored object keeps positive extents for the
 * bounds and hit test. Enabling a component adds it to the engine's RenderSystem and disabling
 * removes it, so the two calls must stay paired.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"

namespace engine {
namespace {

// Never reset, so a sprite created later gets a higher serial.
unsigned long long nextSerial = 0;

Vec2 scaled(Vec2 size, const Transform& t) {
  const Vec3 s = t.lossyScale();
  return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}

}  // namespace

SpriteRenderer::SpriteRenderer() : serial_(nextSerial++) {}

void SpriteRenderer::setSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // SortingLayers counts generations from 1, so 0 forces the next line to resolve the new name at
  // once.
  layerGeneration_ = 0;
  sortingLayerIndex();
}

int SpriteRenderer::sortingLayerIndex() {
  SortingLayers& layers = RenderSystem::of(engine()).sortingLayers();
  if (layerGeneration_ != layers.generation()) {
    layerIndex_ = layers.resolve(sortingLayerName_);
    layerGeneration_ = layers.generation();
  }
  return layerIndex_;
}

bool SpriteRenderer::setSprite(std::string_view assetPath) {
  sprite = RenderSystem::of(engine()).picture(assetPath);
  return sprite != nullptr;
}

Vec2 SpriteRenderer::worldSize() const { return scaled(size, transform()); }

Bounds SpriteRenderer::worldBounds() const {
  const Vec3 c = transform().position();
  const Vec2 half = worldSize() * 0.5f;
  const float radians = transform().eulerAngles().z * 3.14159265358979f / 180.0f;
  const float cs = std::fabs(std::cos(radians)), sn = std::fabs(std::sin(radians));
  // Projects the turned half-axes onto x and y: a 2 by 1 sprite turned 90 degrees has half (1,
  // 0.5) and extent (0.5, 1).
  const Vec3 extent{cs * half.x + sn * half.y, sn * half.x + cs * half.y, 0};
  return {c - extent, c + extent};
}

bool SpriteRenderer::containsWorldPoint(Vec2 point) const {
  const Vec3 c = transform().position();
  const Vec2 half = worldSize() * 0.5f;
  // The negated angle turns the point into the sprite's own axes, where a plain half-size
  // comparison works; edges count as inside.
  const float radians = -transform().eulerAngles().z * 3.14159265358979f / 180.0f;
  const float dx = point.x - c.x, dy = point.y - c.y;
  const float lx = dx * std::cos(radians) - dy * std::sin(radians);
  const float ly = dx * std::sin(radians) + dy * std::cos(radians);
  return std::fabs(lx) <= half.x && std::fabs(ly) <= half.y;
}

void SpriteRenderer::onEnable() { RenderSystem::of(engine()).add(*this); }
void SpriteRenderer::onDisable() { RenderSystem::of(engine()).remove(*this); }

Bounds SpriteMask::worldBounds() const {
  const Vec3 c = transform().position();
  const Vec2 half = scaled(size, transform()) * 0.5f;
  return {c - Vec3{half.x, half.y, 0}, c + Vec3{half.x, half.y, 0}};
}

void SpriteMask::onEnable() { RenderSystem::of(engine()).add(*this); }
void SpriteMask::onDisable() { RenderSystem::of(engine()).remove(*this); }

}  // namespace engine
