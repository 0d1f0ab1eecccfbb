#pragma once

#include <optional>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class Canvas;
class GameObject;
class GlobalLight2D;
class PointLight2D;
class RectTransform;
class Text;
}  // namespace engine
class DoorInDekor;

// The wardrobe's room strip seen through a mask: lays the wall pieces out across the mask's width,
// enlarges the room once on small screens, widens the lamps on very wide masks, zooms the camera
// onto the room in the preview mode and back, and switches the room between night and day.
class DekorPreview : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> myRect, maskOfBack;
  engine::Handle<engine::RectTransform> Back1, Back2, Back3, Back33, Back4, Back7, Back5, Back6;
  // The room's world background and its masked counterpart (the preview aims at the latter).
  engine::Handle<engine::GameObject> BackMain, BackMainMask;
  std::vector<engine::Handle<engine::GameObject>> _arObjects;
  std::vector<engine::Handle<DoorInDekor>> _arDoors;
  std::vector<engine::Handle<engine::RectTransform>> _arFloor;
  std::vector<engine::Handle<engine::PointLight2D>> _arLights;
  std::vector<float> _arLightsOuterRadius, _arLightsInnerRadius;
  engine::Handle<engine::GlobalLight2D> _globalLight;
  engine::Handle<engine::Text> _btnTextNightOrDay;
  bool isNight = false;
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::GameObject> _bntExitPreview;
  float heightOfMask = 172.6408f;
  float koefOfWidthBackMaiMaskAndMainParent = 0;
  // The mask width of the last layout.
  float x = 0;
  // The camera's orthographic size outside the preview mode.
  static constexpr float menuOrthographicSize = 182.4619f;

  void onChangeNightOrDay(engine::Color globalLight);
  bool isNowNight() const { return isNight; }
  void onPreviewClick();
  void onPreviewExit();

  // The camera's orthographic size in the preview mode for a screen aspect (width / height).
  static float orthographicSizeFor(float aspect);
  // The small-screen factor of a mask width; 1 when nothing is scaled.
  static float smallScreenFactor(float maskWidth);
  // One layout pass (run every frame); does nothing while the mask width stays the same.
  void layout();
  // Whether the small-screen scaling has run.
  bool isScaled() const { return scaled_; }

 protected:
  void start() override;
  void update() override;

 private:
  engine::Task smallScreenScaling();
  bool scaled_ = false;
  // Where the camera stood before the preview mode, so that leaving it shows the room in its strip again.
  std::optional<engine::Vec3> cameraBeforePreview_;
};
