#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// A template of objects: its name and the builder that makes a copy of it under a parent (or as a
// root object when the parent is null).
struct Prefab {
  std::string name;
  std::function<engine::GameObject&(engine::GameObject* parent)> instantiate;
};
