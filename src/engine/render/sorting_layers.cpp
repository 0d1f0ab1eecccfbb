/*
 * Keeps layer names in drawing order, a name's index being its sort key, and a separate set of
 * names drawn above the UI. Both setters rebuild the per-index flags through markPositions, so the
 * flags match the names.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

void SortingLayers::set(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  names_ = std::move(names);
  warned_.clear();
  markPositions();
  // Indices resolved earlier may now mean other layers; the new number makes that detectable.
  ++generation_;
}

void SortingLayers::setDrawAboveUi(std::string_view name, bool above) {
  // A name not yet listed is kept and takes effect once set lists it.
  if (above) aboveUi_.emplace(name);
  else if (auto it = aboveUi_.find(name); it != aboveUi_.end()) aboveUi_.erase(it);
  markPositions();
}

void SortingLayers::markPositions() {
  aboveUiAt_.assign(names_.size(), false);
  for (std::size_t i = 0; i < names_.size(); ++i) aboveUiAt_[i] = aboveUi_.contains(names_[i]);
}

int SortingLayers::find(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

int SortingLayers::resolve(std::string_view name) {
  if (const int index = find(name); index >= 0) return index;
  // insert succeeds once per name, so each unknown name warns once until set clears warned_.
  if (warned_.insert(std::string(name)).second)
    Log::warning("Unknown sorting layer \"" + std::string(name) + "\": its sprites are not drawn");
  return -1;
}

}  // namespace engine
