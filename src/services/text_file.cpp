/*
 * Reads a file in one go, in binary mode so that line endings arrive unchanged.
 */
#include "services/text_file.h"

#include <fstream>
#include <sstream>

namespace services {

std::optional<std::string> readTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  // Copying an empty file sets the fail bit on content, not on in, so it gives an empty string.
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

}  // namespace services
