#pragma once

#include <functional>
#include <memory>

#include "engine/render/renderer.h"

struct SDL_Renderer;

namespace engine {

class Assets;

// The renderer on SDL: SDL_Renderer for drawing, SDL2_image for pictures, SDL2_ttf with
// "Fonts/DejaVuSans.ttf" for text. Pictures, fonts (per pixel size), rendered texts and light
// gradients are cached; on a software renderer also unturned pictures scaled to the sizes they are
// drawn at, so that drawing them is a plain copy.
class SdlRenderer final : public Renderer {
 public:
  // Draws through a window's renderer, which stays the window's.
  SdlRenderer(SDL_Renderer* window, const Assets& assets);
  // Draws into a picture in memory with SDL's software renderer; at each frame start its size
  // follows the given one.
  SdlRenderer(std::function<ScreenSize()> size, const Assets& assets);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  ScreenSize outputSize() const override;
  void clear(Color color) override;
  void fillRect(RectF rect, Color color) override;
  void drawSprite(const Picture& picture, RectF dst, float rotationDegrees, Color tint) override;
  void drawText(std::span<const TextRun> runs, RectF box, const TextStyle& style) override;
  Vec2 measureText(std::span<const TextRun> runs, float boxWidth, const TextStyle& style) override;
  void pushClip(RectF rect) override;
  void popClip() override;
  Sprite picture(std::string_view assetPath) override;
  bool savePng(const std::filesystem::path& file) override;
  void drawLightMap(Color ambient, std::span<const LightDraw> lights, RectF area) override;
  void beginFrame() override;
  void endFrame() override;
  Color readPixel(int x, int y) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
