/*
 * Implements the scene node's hierarchy lookups and sibling ordering, and passes changes that
 * reach beyond one node (activation, re-parenting, creation, attaching components) to the Engine.
 * A parent owns its children through unique_ptr and the engine holds the roots, so siblings()
 * picks the list a node lives in and reordering works alike for both. Reordering moves only the
 * owning pointers: the objects keep their addresses, and raw pointers handed out earlier stay
 * usable.
 */
#include "engine/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"

namespace engine {

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void GameObject::setActive(bool active) {
  // An unchanged flag stops here, so the refresh runs only on a real change. The new value is
  // stored first, so the engine finds it on the object.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_.refreshActive(*this);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
  engine_.reparent(*this, parent, worldPositionStays);
}

GameObject& GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

GameObject& GameObject::child(std::size_t index) const {
  if (index >= children_.size()) throw std::out_of_range("\"" + path() + "\" has no child " + std::to_string(index));
  return *children_[index];
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* current = this;
  // Each pass matches one path part among the direct children. "Panel/Button" looks for "Panel",
  // then "Button", after which the path is empty and the loop ends; a miss makes current null and
  // ends it too.
  while (current && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& c : current->children_)
      if (!c->destroyRequested_ && c->name_ == part) {
        next = c.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object, which counts as not found.
  return const_cast<GameObject*>(current == this ? nullptr : current);
}

GameObject& GameObject::addChild(std::string name) { return engine_.createObject(std::move(name), this); }

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() {
  return parent_ ? parent_->children_ : engine_.roots_;
}

std::size_t GameObject::siblingIndex() const {
  auto& list = const_cast<GameObject*>(this)->siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
  return static_cast<std::size_t>(it - list.begin());
}

namespace {

// Moves the element at from to the place index (clamped); only the ones between shift, by one.
void moveWithin(std::vector<std::unique_ptr<GameObject>>& list, std::size_t from, std::size_t index) {
  // Covers the empty list as well, for which size() - 1 below would wrap around.
  if (from >= list.size()) return;
  const std::size_t to = std::min(index, list.size() - 1);
  const auto at = [&](std::size_t i) { return list.begin() + static_cast<std::ptrdiff_t>(i); };
  // With A B C D, moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
  if (from < to) std::rotate(at(from), at(from + 1), at(to + 1));
  else if (to < from) std::rotate(at(to), at(from), at(from + 1));
}

}  // namespace

void GameObject::setSiblingIndex(std::size_t index) { moveWithin(siblings(), siblingIndex(), index); }

void GameObject::moveChild(std::size_t from, std::size_t to) {
  if (from >= children_.size()) throw std::out_of_range("\"" + path() + "\" has no child " + std::to_string(from));
  moveWithin(children_, from, to);
}

void GameObject::setAsLastSibling() { setSiblingIndex(siblings().size() - 1); }

void GameObject::stableSortChildren(const std::function<int(const GameObject&)>& key) {
  std::vector<std::pair<int, std::size_t>> order;
  order.reserve(children_.size());
  // All keys are read before any child moves, so the key function sees the list intact.
  for (std::size_t i = 0; i < children_.size(); ++i) order.emplace_back(key(*children_[i]), i);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::unique_ptr<GameObject>> sorted;
  sorted.reserve(children_.size());
  for (const auto& [k, i] : order) sorted.push_back(std::move(children_[i]));
  children_ = std::move(sorted);
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (const auto& c : components_)
    if (!c->destroyRequested_) out.push_back(c.get());
  return out;
}

void GameObject::attach(std::unique_ptr<Component> component) { engine_.attachComponent(*this, std::move(component)); }

}  // namespace engine
