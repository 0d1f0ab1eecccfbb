/*
 * Turns the screen size into canvas units on each update and writes a uniform scale to the
 * transform when it differs from the last one.
 */
#include "match/widgets/FitToWidth.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void FitToWidth::update() {
  const engine::Canvas* canvas = engine::RectTransform::of(gameObject()).canvas();
  if (!canvas || canvas->pixelsPerUnit() <= 0 || scaledWidth <= 0) return;
  const engine::ScreenSize screen = engine().backend().screenSize();
  const float width = static_cast<float>(screen.width) / canvas->pixelsPerUnit();
  float fit = (width - fixedWidth) / scaledWidth;
  if (scaledHeight > 0)
    fit = std::min(fit, (static_cast<float>(screen.height) / canvas->pixelsPerUnit() - fixedHeight) / scaledHeight);
  // With 1600 units of screen, fixedWidth 100 and scaledWidth 2000 the scale is 0.75; below 0.3 it
  // stops shrinking.
  const float scale = std::clamp(fit, 0.3f, 1.0f);
  if (scale == _scale) return;
  _scale = scale;
  gameObject().transform().setLocalScale({scale, scale, 1});
}
