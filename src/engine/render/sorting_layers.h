#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, in drawing order: sprites of a later layer draw over those of an
// earlier one. "Default" always exists.
class SortingLayers {
 public:
  SortingLayers() = default;

  // Replaces the list; "Default" is put first when the list does not name it.
  void set(std::vector<std::string> names);
  const std::vector<std::string>& names() const { return names_; }
  // The position of a layer in the drawing order, or -1 when there is no such layer.
  int find(std::string_view name) const;
  // The position of a layer; -1 for an unknown name, with one warning per name (nothing is drawn).
  int resolve(std::string_view name);
  // Changes each time the list is replaced (for callers that cache positions).
  unsigned generation() const { return generation_; }

 private:
  std::vector<std::string> names_{"Default"};
  std::set<std::string, std::less<>> warned_;
  unsigned generation_ = 1;
};

}  // namespace engine
