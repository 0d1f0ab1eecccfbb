/*
 * Chooses a window's render driver from names and flags alone, without calling SDL, by trying the
 * rules in order and returning at the first that fits.
 */
#include "engine/backend/renderer_choice.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool sameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // tolower is undefined for negative values, which a plain char can have.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

int indexOf(std::span<const RenderDriver> drivers, std::string_view name, bool accelerated) {
  for (std::size_t i = 0; i < drivers.size(); ++i)
    if (sameName(drivers[i].name, name) && (!accelerated || drivers[i].accelerated)) return static_cast<int>(i);
  return -1;
}

}  // namespace

RendererChoice chooseRenderer(std::string_view videoDriver, std::span<const RenderDriver> drivers,
                              std::string_view hint) {
  // SDL follows the hint itself when given -1, so only the software flag is worked out here.
  if (!hint.empty()) return {-1, sameName(hint, "software")};
  if (sameName(videoDriver, "offscreen") || sameName(videoDriver, "dummy")) {
    const int software = indexOf(drivers, "software", false);
    // With no software driver listed, the search goes on as for a real window.
    if (software >= 0) return {software, true};
  }
  for (std::string_view preferred : {"opengl", "opengles2"})
    if (const int i = indexOf(drivers, preferred, true); i >= 0) return {i, false};
  for (std::size_t i = 0; i < drivers.size(); ++i)
    if (drivers[i].accelerated) return {static_cast<int>(i), false};
  return {-1, false};
}

}  // namespace engine
