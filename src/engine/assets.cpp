/*
 * Turns asset paths into files under the root; reading goes through the lookup, which checks the
 * path before touching the disk, and a refused or missing file gives an empty optional.
 */
#include "engine/assets.h"

#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {

bool Assets::isSafePath(std::string_view assetPath) {
  // Joining a path that starts with '/' to the root would discard the root.
  if (assetPath.empty() || assetPath.front() == '/') return false;
  if (assetPath.find('\\') != std::string_view::npos || assetPath.find('\0') != std::string_view::npos) return false;
  // Whole parts are compared: "a..b" passes, "a/../b" does not.
  for (const auto& part : std::filesystem::path(assetPath))
    if (part == "..") return false;
  return true;
}

std::optional<std::filesystem::path> Assets::find(std::string_view assetPath,
                                                  std::initializer_list<std::string_view> extensions) const {
  if (!isSafePath(assetPath)) {
    Log::warning("Asset path refused: \"" + std::string(assetPath) + "\"");
    return std::nullopt;
  }
  // With an error code, a failed file check counts as no match instead of throwing.
  std::error_code ec;
  const std::filesystem::path base = root_ / std::filesystem::path(assetPath);
  if (std::filesystem::is_regular_file(base, ec)) return base;
  for (std::string_view ext : extensions) {
    std::filesystem::path candidate = base;
    candidate += std::string(ext);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::readText(std::string_view assetPath,
                                            std::initializer_list<std::string_view> extensions) const {
  auto file = find(assetPath, extensions);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  // An empty file gives an empty string, not nullopt.
  content << in.rdbuf();
  return std::move(content).str();
}

}  // namespace engine
