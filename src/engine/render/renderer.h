#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/backend/backend.h"
#include "engine/color.h"
#include "engine/math.h"

namespace engine {

// Axis-aligned rectangle in pixels of the output, y growing downwards.
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  friend bool operator==(RectF, RectF) = default;
};

// A picture loaded from the assets (SVG or PNG), shared and cached per asset path by the picture
// cache. Its size is the picture's own size in pixels; drawing scales it to any rectangle.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The asset path it was loaded from ("Backs/Back3").
  virtual const std::string& name() const = 0;
};
using Sprite = std::shared_ptr<const Picture>;

// One point light as the light map draws it, in output pixels.
struct LightDraw {
  Vec2 center;
  float innerRadius = 0;   // full intensity up to here
  float outerRadius = 0;   // no light from here on
  float innerAngle = 360;  // full intensity within this cone (degrees, 360 = all round)
  float outerAngle = 360;  // no light outside this cone
  float direction = 0;     // the cone's axis, degrees counter-clockwise from up
  Color color;             // alpha ignored
  float intensity = 1;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// One run of text in one colour (rich text is drawn as a sequence of runs).
struct TextRun {
  std::string_view text;  // UTF-8
  Color color;
};

struct TextStyle {
  float size = 32;  // font size in pixels
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;  // break lines at spaces to fit the box width
};

// Draws into the current output: the window (SDL backend) or an offscreen surface (headless).
// Everything a frame draws goes through here, so the headless backend can render to PNG.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual ScreenSize outputSize() const = 0;
  virtual void clear(Color color) = 0;
  virtual void fillRect(RectF rect, Color color) = 0;
  // The picture stretched into dst, rotated by degrees (counter-clockwise) around dst's centre,
  // multiplied by tint (alpha included). A negative dst.w draws the picture mirrored left to right
  // into the box of width -dst.w starting at dst.x (before the rotation).
  virtual void drawSprite(const Picture& picture, RectF dst, float rotationDegrees, Color tint) = 0;
  // Text runs laid out one after the other inside box.
  virtual void drawText(std::span<const TextRun> runs, RectF box, const TextStyle& style) = 0;
  // Width and height in pixels that the runs take when laid out in a box of the given width.
  virtual Vec2 measureText(std::span<const TextRun> runs, float boxWidth, const TextStyle& style) = 0;
  // Clipping rectangles nest: drawing is limited to the intersection of every pushed one.
  virtual void pushClip(RectF rect) = 0;
  virtual void popClip() = 0;
  // Loads (once per path) the picture of an asset path, trying ".svg" then ".png"; nullptr and one
  // warning when it is missing or unreadable.
  virtual Sprite picture(std::string_view assetPath) = 0;
  // Writes what has been drawn so far as a PNG file; false (and a warning) on failure.
  virtual bool savePng(const std::filesystem::path& file) = 0;

  // Multiplies what is drawn inside area by a light map: the ambient colour plus every light,
  // added. Renderers without render targets draw nothing.
  virtual void drawLightMap(Color ambient, std::span<const LightDraw> lights, RectF area) {}
  // Around each frame's drawing: the frame start follows the output's size, the frame end lets
  // caches drop what recent frames did not use.
  virtual void beginFrame() {}
  virtual void endFrame() {}
  // The colour of one output pixel as drawn so far; transparent black outside the output or when
  // the output cannot be read.
  virtual Color readPixel(int x, int y) { return Color::clear(); }
};

}  // namespace engine
