#include "match/widgets/FitToWidth.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

void FitToWidth::update() {
  const engine::Canvas* canvas = engine::RectTransform::of(gameObject()).canvas();
  if (!canvas || canvas->pixelsPerUnit() <= 0 || scaledWidth <= 0) return;
  const float width = static_cast<float>(engine().backend().screenSize().width) / canvas->pixelsPerUnit();
  const float scale = std::clamp((width - fixedWidth) / scaledWidth, 0.3f, 1.0f);
  if (scale == _scale) return;
  _scale = scale;
  gameObject().transform().setLocalScale({scale, scale, 1});
}
