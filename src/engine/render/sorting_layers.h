#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named sorting layers, in drawing order: sprites of a later layer draw over those of an
// earlier one. "Default" always exists. A layer marked to draw above the UI is drawn after the
// screen-space canvases and is not darkened by the light map (figures shown on panels).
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
  // Marks a layer by name to draw above the UI (or back with the world); the mark stays with the
  // name when the list is replaced, and may be given before the layer is listed.
  void setDrawAboveUi(std::string_view name, bool above = true);
  bool drawAboveUi(std::string_view name) const { return aboveUi_.contains(name); }
  // Whether the layer at a position draws above the UI; false for -1 and unknown positions.
  bool drawAboveUi(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < aboveUiAt_.size() &&
           aboveUiAt_[static_cast<std::size_t>(index)];
  }
  // Changes each time the list is replaced (for callers that cache positions).
  unsigned generation() const { return generation_; }

 private:
  std::vector<std::string> names_{"Default"};
  std::set<std::string, std::less<>> warned_;
  std::set<std::string, std::less<>> aboveUi_;
  std::vector<bool> aboveUiAt_{false};  // by position, kept with names_

  void markPositions();
  unsigned generation_ = 1;
};

}  // namespace engine
