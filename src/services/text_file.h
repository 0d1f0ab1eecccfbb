#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace services {

// The whole content of a file, or none when it cannot be opened or read.
std::optional<std::string> readTextFile(const std::filesystem::path& file);

}  // namespace services
