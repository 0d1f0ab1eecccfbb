#pragma once

#include "engine/component.h"
#include "engine/render/renderer.h"

namespace engine {

// The light every lit sprite gets everywhere. While one is active the world is drawn through a
// light map: this colour times the intensity, plus the point lights; without one the world is unlit.
class GlobalLight2D : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;

 protected:
  void onEnable() override;
  void onDisable() override;
};

// A light at its object's position: full intensity up to the inner radius, fading out to the
// outer radius; within the inner angle around its object's up direction, fading to the outer
// angle (360 = a full circle). Switched on and off by its enabled flag or its object's activity.
class PointLight2D : public Component {
 public:
  Color color = Color::white();
  float intensity = 1;
  float innerRadius = 0;
  float outerRadius = 1;
  float innerAngle = 360;
  float outerAngle = 360;

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
