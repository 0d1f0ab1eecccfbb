#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/object.h"

namespace engine {

// A template of objects: a name and a builder that fills a fresh root object (named after the
// template) with components and children, wires them, and returns the T the template is for: a
// component of the copy, or the root itself when T is GameObject.
//
// instantiate makes one copy inside an Engine::build step: no component of the copy gets awake,
// onEnable or start before the whole copy is built and wired, so an awake may look up any part of
// it. Made inside another build step (a scene builder, another template's builder), the copy wakes
// when the outermost step ends.
template <class T>
requires std::derived_from<T, Object>
class Prefab {
 public:
  using Builder = std::function<T&(GameObject& root)>;

  Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  const std::string& name() const { return name_; }

  // A copy under parent, or a root object of the scene when parent is null (in the current engine).
  // A builder that throws leaves nothing behind and the exception goes on to the caller; so does a
  // T that is destroyed before the copy is handed over (MissingReferenceError).
  T& instantiate(GameObject* parent) const {
    Engine* engine = parent ? &parent->engine() : Engine::current();
    if (!engine) throw std::logic_error("the template \"" + name_ + "\" is instantiated without an engine");
    if (!builder_) throw std::logic_error("the template \"" + name_ + "\" has no builder");
    Handle<T> made;
    std::exception_ptr failure;
    engine->build([&] {
      GameObject* root = nullptr;
      try {
        root = &engine->createObject(name_, parent);
        made = &builder_(*root);
      } catch (...) {
        failure = std::current_exception();
        if (root) engine->destroyImmediate(*root);
      }
    });
    if (failure) std::rethrow_exception(failure);
    return *made;
  }

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace engine
