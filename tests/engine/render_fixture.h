/*
 * Sets up one engine and an orthographic camera for the pixel tests, with short helpers to add
 * sprites and read pixels back. A test builds its scene through sprite(), runs frames on t, then
 * compares at() with the colour it expects. Since at() reads what is already drawn, checks come
 * after t->frames() or after drawing straight on renderer().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace engine {

// An offscreen engine of 200 × 100 pixels whose camera at the origin shows 10 pixels per world
// unit: world (0, 0) is pixel (100, 50) and world y grows upwards. Assets come from the build's
// folder unless another is given.
class OffscreenWorld : public ::testing::Test {
 protected:
  explicit OffscreenWorld(ScreenSize screen = {200, 100}, std::filesystem::path assetsDir = {}) {
    TestEngineOptions options;
    options.screen = screen;
    options.offscreen = true;
    options.assetsDir = std::move(assetsDir);
    t = std::make_unique<TestEngine>(options);
    camera = &t->create("Main Camera").addComponent<Camera>();
    camera->gameObject().setTag("MainCamera");
    // Half the view height in units: 100 / 20 = 5, so 10 units span 100 pixels.
    camera->orthographicSize = static_cast<float>(screen.height) / 20;
  }

  RenderSystem& render() { return RenderSystem::of(t->engine()); }
  // Needs options.offscreen, set above: a headless engine has a null renderer.
  Renderer& renderer() { return *render().renderer(); }
  Color at(int x, int y) { return renderer().readPixel(x, y); }

  SpriteRenderer& sprite(const char* name, Vec3 position, Vec2 size, Color color, const char* picture = "Test/white") {
    auto& s = t->create(name).addComponent<SpriteRenderer>();
    s.transform().setPosition(position);
    s.size = size;
    s.color = color;
    s.setSprite(picture);
    return s;
  }

  std::unique_ptr<TestEngine> t;
  Camera* camera = nullptr;
};

// Alpha is ignored: pixels differing only in it count as the same.
inline bool sameColorWithin(Color a, Color b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
// 0.04 is about 10 steps of an 8-bit channel.
inline bool sameColor(Color a, Color b) { return sameColorWithin(a, b, 0.04f); }

inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine
