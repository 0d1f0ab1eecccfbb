#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace engine {

// A node of the scene: name, tag, active flag, parent and ordered children, a transform and
// components. Created and destroyed through the Engine, which owns it.
class GameObject : public Object {
 public:
  GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

  Engine& engine() const { return engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  // Names from the root down, joined by '/': "Canvas/Panel/Button".
  std::string path() const;

  // Own flag, and whether this object and every ancestor are active. Changing it fires
  // onEnable / onDisable down the subtree.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // True once destroy was requested; the object goes away at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Hierarchy. Re-parenting keeps the world position by default; nullptr makes it a root object.
  GameObject* parent() const { return parent_; }
  void setParent(GameObject* parent, bool worldPositionStays = true);
  GameObject& root();
  std::size_t childCount() const { return children_.size(); }
  // Throws std::out_of_range for a bad index.
  GameObject& child(std::size_t index) const;
  std::vector<GameObject*> children() const;
  // A descendant by relative path ("Panel/Button"), inactive ones included; nullptr when missing.
  GameObject* findChild(std::string_view path) const;
  // Creates a child object.
  GameObject& addChild(std::string name);

  // Position among the siblings (the children of the parent, or the root objects).
  std::size_t siblingIndex() const;
  // Moves to the given position (clamped to the last one).
  void setSiblingIndex(std::size_t index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  // Moves the child at from to the place to (clamped to the last one), as setSiblingIndex does for
  // that child, without looking for it. Throws std::out_of_range for a bad from.
  void moveChild(std::size_t from, std::size_t to);
  // Reorders the children by a key read once per child: smaller keys first, children with equal
  // keys keep their order. One pass, however many children move.
  void stableSortChildren(const std::function<int(const GameObject&)>& key);

  // Components. addComponent runs awake and onEnable at once when the object is active (or, inside
  // Engine::build, once the builder has returned).
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  std::vector<Component*> components() const;
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = usable<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = usable<T>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth-first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visit(includeInactive, [&](const GameObject& o) {
      found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visit(includeInactive, [&](const GameObject& o) {
      for (T* t : o.getComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }

  // Visits this object and its descendants in hierarchy order while the visitor returns true.
  // Returns false when the visitor stopped the walk.
  template <class F>
  bool visit(bool includeInactive, F&& visitor) const {
    if (destroyRequested_ || (!includeInactive && !activeInHierarchy_)) return true;
    if (!visitor(*this)) return false;
    for (const auto& c : children_)
      if (!c->visit(includeInactive, visitor)) return false;
    return true;
  }

 private:
  friend class Engine;

  template <class T>
  static T* usable(Component* c) {
    return c->destroyRequested_ ? nullptr : dynamic_cast<T*>(c);
  }
  void attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<GameObject>>& siblings();

  Engine& engine_;
  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool destroying_ = false;
  bool survivesSceneLoad_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
};

template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}

}  // namespace engine
