/*
 * Fits the room strip to the screen and runs its preview and night modes. Start records the
 * starting proportions and lamp radii and launches a task that enlarges the room one frame later
 * if the mask is narrow. Update calls layout each frame, which derives the mask width from
 * heightOfMask and the camera's viewport and places the pieces when that width changes. The
 * enlargement also raises heightOfMask, so later layouts keep the larger size. Preview and night
 * switching run on request and leave the piece positions alone.
 */
#include "decor/DekorPreview.h"

#include "core/text/txt.h"
#include "decor/DoorInDekor.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/light_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

// A missing piece counts as 0 wide, so the layout sums still work.
float widthOf(const engine::Handle<engine::RectTransform>& rect) { return rect ? rect->sizeDelta.x : 0; }

void setX(const engine::Handle<engine::RectTransform>& rect, float x) {
  if (!rect) return;
  rect->setAnchoredPosition({x, rect->anchoredPosition().y});
}

void scaleBy(engine::GameObject* object, float f) {
  if (object) object->transform().setLocalScale(object->transform().localScale() * f);
}

}  // namespace

void DekorPreview::start() {
  // Records the ratio of the mask's x scale to the parent's width, which layout later restores; a
  // width of 0 would mean a division by zero.
  if (BackMainMask && myRect && myRect->sizeDelta.x != 0)
    koefOfWidthBackMaiMaskAndMainParent = BackMainMask->transform().localScale().x / myRect->sizeDelta.x;
  isNight = false;
  // The task waits a frame before it scales, so the loop below still records the unscaled radii.
  startTask(smallScreenScaling());
  _arLightsOuterRadius.clear();
  _arLightsInnerRadius.clear();
  for (const auto& light : _arLights) {
    // A missing lamp still gets an entry, which keeps the indexes equal to those of _arLights.
    _arLightsOuterRadius.push_back(light ? light->outerRadius : 0);
    _arLightsInnerRadius.push_back(light ? light->innerRadius : 0);
  }
}

void DekorPreview::update() { layout(); }

void DekorPreview::layout() {
  engine::Camera* camera = engine::Camera::main(engine());
  const engine::ScreenSize screen = engine().backend().screenSize();
  if (!camera || !maskOfBack || screen.height <= 0 || camera->viewport.h <= 0) return;
  // Mask width is its height times the viewport's aspect: a full viewport on 1920 x 1080 gives
  // 172.6408 * 16 / 9, about 306.9.
  const float w = heightOfMask * (camera->viewport.w * static_cast<float>(screen.width)) /
                  (camera->viewport.h * static_cast<float>(screen.height));
  // The exact comparison works because unchanged inputs give the same float again.
  if (w == x) return;
  x = w;
  maskOfBack->sizeDelta.x = w;
  const float M = w;
  const float W1 = widthOf(Back1), W2 = widthOf(Back2), W3 = widthOf(Back3), W4 = widthOf(Back4), W5 = widthOf(Back5),
              W6 = widthOf(Back6), W33 = widthOf(Back33);
  // Five pieces in a row leave four equal gaps. With M = 300 and five widths of 50, g is 12.5 and
  // the centres fall at 25, 87.5, 150, 212.5 and 275. Pieces wider than the mask in total make g
  // negative, so they overlap.
  const float g = (M - W1 - W2 - W3 - W5 - W6) * 0.25f;
  setX(Back1, 0.5f * W1);
  setX(Back2, g + W1 + 0.5f * W2);
  setX(Back3, g + (g + W1 + W2) + 0.5f * W3);
  // Back4 and Back33 are not part of the row: the right edge of Back4 lies a quarter gap past
  // Back3's width, the left edge of Back33 a quarter gap before 0.
  setX(Back4, 0.25f * g + W3 - 0.5f * W4);
  setX(Back33, 0.5f * W33 - 0.25f * g);
  setX(Back6, M - 0.5f * W6);
  setX(Back5, M - W6 - g - 0.5f * W5);
  if (BackMainMask && myRect && myRect->sizeDelta.x != 0) {
    engine::Transform& t = BackMainMask->transform();
    // Brings the x scale back to the recorded ratio when the parent's width has changed; y and z
    // stay.
    if (koefOfWidthBackMaiMaskAndMainParent != t.localScale().x / myRect->sizeDelta.x) {
      const engine::Vec3 s = t.localScale();
      t.setLocalScale({koefOfWidthBackMaiMaskAndMainParent * myRect->sizeDelta.x, s.y, s.z});
    }
  }
  const float height = maskOfBack->sizeDelta.y;
  const float a = height != 0 ? M / height : 0;
  // Lamps widen only on masks more than twice as wide as high. For a = 2.5, K is 0.5, so the outer
  // radius grows by 35 and the inner by 20. Both start from the recorded radii, so repeated passes
  // do not add up.
  if (a > 2) {
    const float K = a - 2;
    for (std::size_t i = 0; i < _arLights.size() && i < _arLightsOuterRadius.size(); ++i) {
      if (!_arLights[i]) continue;
      _arLights[i]->outerRadius = K * 70 + _arLightsOuterRadius[i];
      _arLights[i]->innerRadius = (K * 70 + _arLightsInnerRadius[i]) - K * 30;
    }
  }
}

float DekorPreview::smallScreenFactor(float w) {
  if (w >= 360) return 1;
  if (w < 250) return 2.0f;
  if (w < 280) return 1.7f;
  if (w < 300) return 1.5f;
  if (w < 335) return 1.3f;
  return 1.15f;
}

engine::Task DekorPreview::smallScreenScaling() {
  // Waits a frame before reading the mask width, which layout sets.
  co_await engine::nextFrame();
  if (!maskOfBack) co_return;
  const float f = smallScreenFactor(maskOfBack->sizeDelta.x);
  if (f == 1) co_return;
  scaled_ = true;
  maskOfBack->sizeDelta = maskOfBack->sizeDelta * f;
  struct Piece {
    engine::Handle<engine::RectTransform>* rect;
    int rule;  // 0 own width, 1 half its width, 2 Back3's width - half its width, 3 half Back3's width
  };
  // Back3 must come before Back4 and Back7, whose rules read its enlarged width. With f = 1.5, a
  // Back3 of 100 becomes 150 and a Back4 of 40 becomes 60, so Back4 goes to x = 120 and Back7 to
  // 75.
  for (const Piece& piece : {Piece{&Back1, 0}, Piece{&Back2, 0}, Piece{&Back3, 0}, Piece{&Back33, 1}, Piece{&Back4, 2},
                             Piece{&Back7, 3}, Piece{&Back5, 0}, Piece{&Back6, 0}}) {
    engine::RectTransform* rect = piece.rect->get();
    if (!rect) continue;
    rect->sizeDelta = rect->sizeDelta * f;
    const float own = rect->sizeDelta.x, back3 = widthOf(Back3);
    const float X = piece.rule == 0   ? own
                    : piece.rule == 1 ? 0.5f * own
                    : piece.rule == 2 ? back3 - 0.5f * own
                                      : 0.5f * back3;
    rect->setAnchoredPosition({X, f * rect->anchoredPosition().y});
  }
  for (const auto& door : _arDoors)
    if (door) door->resize(f);
  for (const auto& object : _arObjects) scaleBy(object.get(), f);
  scaleBy(BackMain.get(), f);
  scaleBy(BackMainMask.get(), f);
  for (const auto& light : _arLights) {
    if (!light) continue;
    light->innerRadius *= f;
    light->outerRadius *= f;
  }
  for (const auto& floor : _arFloor)
    if (floor) floor->setAnchoredPosition({floor->sizeDelta.x, f * floor->anchoredPosition().y});
  // Without this the next layout would shrink the mask to its old width. At a factor of 1.3 the
  // height 172.6408 becomes about 224.4.
  heightOfMask *= f;
}

// The first matching step wins, and the sizes do not rise steadily: 1.9 gives 97, 2.0 gives 88 and
// 2.1 gives 82.5. The bounds up to 2.0 are inclusive, the later ones exclusive.
float DekorPreview::orthographicSizeFor(float a) {
  if (a <= 1.86f) return 95;
  if (a <= 1.91f) return 97;
  if (a <= 1.9399f) return 98.5f;
  if (a <= 2.0f) return 88;
  if (a < 2.089f) return 92;
  if (a < 2.17f) return 82.5f;
  if (a < 2.21f) return 85.5f;
  if (a < 2.28f) return 87.7f;
  if (a < 2.355f) return 90.5f;
  if (a < 2.44f) return 93.6f;
  return 96.26f;
}

void DekorPreview::onPreviewClick() {
  if (_bntExitPreview) _bntExitPreview->setActive(true);
  const engine::ScreenSize screen = engine().backend().screenSize();
  // This is the aspect of the whole screen, not of the viewport as in layout; a height of 0 gives
  // 0 and so the first step, 95.
  const float a = screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 0;
  if (canvas) canvas->setRenderMode(engine::RenderMode::WorldSpace);
  engine::Camera* camera = engine::Camera::main(engine());
  if (!camera) return;
  // Recorded only once, so a second click during the preview does not replace the position to
  // return to.
  if (!cameraBeforePreview_) cameraBeforePreview_ = camera->gameObject().transform().position();
  if (BackMainMask) {
    // An unturned object looks along +z.
    const engine::Vec3 target = BackMainMask->transform().position() + engine::Vec3{0, 0, 1};
    camera->gameObject().transform().setPosition({target.x, target.y, -10});
  }
  camera->orthographicSize = orthographicSizeFor(a);
}

void DekorPreview::onPreviewExit() {
  if (engine::Camera* camera = engine::Camera::main(engine())) {
    camera->orthographicSize = menuOrthographicSize;
    if (cameraBeforePreview_) camera->gameObject().transform().setPosition(*cameraBeforePreview_);
  }
  // Cleared so that the next preview records the camera's position afresh.
  cameraBeforePreview_.reset();
  if (_bntExitPreview) _bntExitPreview->setActive(false);
  if (canvas) canvas->setRenderMode(engine::RenderMode::ScreenSpace);
}

void DekorPreview::onChangeNightOrDay(engine::Color globalLight) {
  isNight = !isNight;
  if (_globalLight) _globalLight->color = isNight ? globalLight : engine::Color::white();
  // The label names the mode the next click brings, so at night it offers day.
  if (_btnTextNightOrDay) _btnTextNightOrDay->setText(isNight ? txt::day() : txt::night());
  for (const auto& light : _arLights)
    if (light) light->gameObject().setActive(isNight);
}
