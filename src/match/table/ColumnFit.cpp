/*
 * Rescales the panel on update from the gap housespace::middleGap() reports, and only when the
 * factor changes.
 */
#include "match/table/ColumnFit.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "match/table/HouseSpace.h"

void ColumnFit::update() {
  engine::RectTransform& rect = engine::RectTransform::of(gameObject());
  const engine::Canvas* canvas = rect.canvas();
  if (!canvas || width <= 0) return;
  const auto gap = housespace::middleGap(engine(), *canvas);
  if (!gap) return;
  // A gap of 450 for a width of 600 gives 0.75; a gap of 200 would give 0.33 and is held at 0.5.
  const float scale = std::clamp(*gap / width, 0.5f, 1.0f);
  if (scale == _scale) return;
  _scale = scale;
  gameObject().transform().setLocalScale({scale, scale, 1});
}
