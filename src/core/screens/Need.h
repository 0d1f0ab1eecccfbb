#pragma once

#include <stdexcept>
#include <string>

#include "engine/object.h"

// Reaching a reference that a scene builder wires: the object, or std::logic_error naming what the
// scene did not give, so a missing panel fails its handler instead of dereferencing null.
template <class T>
T& need(T* reference, const char* name) {
  if (!reference) throw std::logic_error(std::string("the scene has no ") + name);
  return *reference;
}
template <class T>
T& need(const engine::Handle<T>& reference, const char* name) {
  return need(reference.get(), name);
}
