#pragma once

#include "engine/render/renderer.h"

namespace engine {

// A component with a colour that animations can drive (the colour and alpha keyframes of a clip).
// UI graphics (image, text) and sprite renderers implement it; an animation finds it with
// getComponent<Tintable>().
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color tint() const = 0;
  virtual void setTint(Color color) = 0;
};

}  // namespace engine
