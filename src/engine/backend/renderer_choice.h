#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// One of the render drivers SDL offers, as it describes itself.
struct RenderDriver {
  std::string name;  // "opengl", "opengles2", "software", ...
  bool accelerated = false;
};

// How a window's renderer is made.
struct RendererChoice {
  int driver = -1;        // index into the drivers; -1: SDL's own pick (which follows the user's hint)
  bool software = false;  // SDL's software renderer, drawing straight into the window's memory
  friend bool operator==(const RendererChoice&, const RendererChoice&) = default;
};

// The renderer for a window under the given video driver. The user's render-driver hint always
// wins. Under a video driver that shows nothing ("offscreen", "dummy") the software renderer: an
// accelerated one there is a software rasteriser behind EGL that costs much of the start-up and
// hundreds of megabytes. A real window gets an accelerated driver, "opengl" first, then
// "opengles2", then any other; SDL picks when there is none.
RendererChoice chooseRenderer(std::string_view videoDriver, std::span<const RenderDriver> drivers,
                              std::string_view hint);

}  // namespace engine
