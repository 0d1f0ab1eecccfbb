#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds game assets by their path under the assets folder ("Backs/Back3", "Smiles/smile_2").
// A missing asset gives nothing; a path that would leave the folder is refused with a warning.
class Assets {
 public:
  explicit Assets(std::filesystem::path root = {}) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  void setRoot(std::filesystem::path root) { root_ = std::move(root); }

  // The file of an asset: the path itself when it names a file, otherwise the path with the first
  // of the extensions (given with their dot: ".svg") that names one.
  std::optional<std::filesystem::path> find(std::string_view assetPath,
                                            std::initializer_list<std::string_view> extensions = {}) const;

  // The whole content of an asset file.
  std::optional<std::string> readText(std::string_view assetPath,
                                      std::initializer_list<std::string_view> extensions = {}) const;

  // Whether an asset path stays inside the assets folder (relative, no "..", no backslash).
  static bool isSafePath(std::string_view assetPath);

 private:
  std::filesystem::path root_;
};

}  // namespace engine
