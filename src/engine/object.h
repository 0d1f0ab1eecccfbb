#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code goes through a handle whose target is missing or destroyed.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything the engine destroys (game objects and components). It carries the token that
// weak handles watch: the token dies the moment the object is really destroyed.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool destroyed() const { return !alive_; }

 private:
  friend class Engine;
  template <class T>
  friend class Handle;
  void markDestroyed() { alive_.reset(); }

  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// Weak reference to an engine object. Empty, or refers to an object that has since been destroyed:
// both read as "missing".
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target) {  // NOLINT: implicit, like a pointer
    if (target) alive_ = static_cast<const Object*>(target)->alive_;
  }
  Handle(T& target) : Handle(&target) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}  // NOLINT

  // The object, or nullptr when missing or destroyed.
  T* get() const { return alive_.expired() ? nullptr : target_; }
  bool missing() const { return get() == nullptr; }
  explicit operator bool() const { return !missing(); }

  // Dereference that throws MissingReferenceError instead of touching a dead object.
  T& operator*() const { return checked(); }
  T* operator->() const { return &checked(); }

  void reset() { *this = Handle(); }
  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }

 private:
  T& checked() const {
    T* t = get();
    if (!t) throw MissingReferenceError("the referenced object is missing or destroyed");
    return *t;
  }

  T* target_ = nullptr;
  std::weak_ptr<char> alive_;
};

}  // namespace engine
