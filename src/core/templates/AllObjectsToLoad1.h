#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/templates/IDekorObject.h"

// The decor catalogue: every decor object template, in the order the wardrobe lists them.
struct AllObjectsToLoad1 {
  std::vector<std::shared_ptr<IDekorObject>> arAllDekorObjects;

  // The template of that name ("12_Dekor"), or nullptr.
  std::shared_ptr<IDekorObject> find(std::string_view templateName) const {
    for (const auto& object : arAllDekorObjects)
      if (object && object->name == templateName) return object;
    return nullptr;
  }
};
