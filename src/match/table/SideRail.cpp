/*
 * Fits the widgets of one screen side into the room the house leaves. Every update asks for the
 * two free bands and stops early if neither has changed. Otherwise it tries a column beside the
 * doors and, if that would shrink too far, lays a row above the top floor. Scaling is done on the
 * rail itself, so widgets keep their own sizes.
 */
#include "match/table/SideRail.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "match/table/HouseSpace.h"

namespace {
// Beside the middle column (half its width and a little more) the band above the top floor is free.
constexpr float columnHalfWidth = 300;

bool same(const engine::CanvasRect& a, const engine::CanvasRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
}  // namespace

SideRail& SideRail::create(engine::GameObject& canvas, std::string name, bool right) {
  engine::GameObject& object = canvas.addChild(std::move(name));
  engine::RectTransform::of(object).place({.anchor = {0, 0}, .size = {300, 10}, .pivot = {0, 0}});
  auto& rail = object.addComponent<SideRail>();
  rail.right = right;
  return rail;
}

void SideRail::add(engine::GameObject& widget) {
  widget.setParent(&gameObject(), false);
  _items.emplace_back(&widget);
  // No real band has a negative size, so this makes the next layOut run in full and place the new
  // widget.
  _side = _top = {-1, -1, -1, -1};
}

void SideRail::update() { layOut(); }

void SideRail::layOut() {
  engine::RectTransform& rail = engine::RectTransform::of(gameObject());
  const engine::Canvas* canvas = rail.canvas();
  if (!canvas) return;
  const auto side = housespace::sideBand(engine(), *canvas, right);
  const auto top = housespace::topBand(engine(), *canvas, right, columnHalfWidth);
  // Without both bands the last layout stays.
  if (!side || !top) return;
  if (same(*side, _side) && same(*top, _top)) return;
  _side = *side;
  _top = *top;

  std::vector<engine::RectTransform*> items;
  for (const auto& item : _items)
    if (engine::GameObject* object = item.get()) items.push_back(&engine::RectTransform::of(*object));
  // Past this point items.size() - 1 cannot wrap round.
  if (items.empty()) return;
  float tall = 0, wide = 0, highest = 0;
  for (const engine::RectTransform* item : items) {
    tall += item->sizeDelta.y;
    wide += item->sizeDelta.x;
    highest = std::max(highest, item->sizeDelta.y);
  }
  tall += spacing * static_cast<float>(items.size() - 1);
  wide += spacing * static_cast<float>(items.size() - 1);

  const float outer = right ? 1.0f : 0.0f;
  // With width 300 and margin 12, a band 282 wide gives 0.9 and the column stays; 222 gives 0.7,
  // below minScale, and the row is used. It never grows past 1.
  const float besideScale = std::min({1.0f, (side->w - margin) / width, (side->h - margin) / tall});
  if (besideScale >= minScale) {
    // A column from the top of the band, against the screen's edge.
    rail.pivot = {outer, 1};
    rail.sizeDelta = {width, tall};
    rail.setAnchoredPosition({right ? side->x + side->w - margin : side->x + margin, side->y + side->h});
    rail.transform().setLocalScale({besideScale, besideScale, 1});
    float y = 0;
    for (engine::RectTransform* item : items) {
      // Offsets are unscaled, since the rail's scale shrinks them too.
      item->place({.anchor = {outer, 1}, .position = {0, -y}, .size = item->sizeDelta, .pivot = {outer, 1}});
      y += item->sizeDelta.y + spacing;
    }
    return;
  }
  // A row along the top of the screen, from its edge towards the middle.
  const float aboveScale = std::max(0.0f, std::min({1.0f, (top->w - margin) / wide, (top->h - margin) / highest}));
  rail.pivot = {outer, 1};
  rail.sizeDelta = {wide, highest};
  rail.setAnchoredPosition({right ? top->x + top->w - margin : top->x + margin, top->y + top->h - margin});
  rail.transform().setLocalScale({aboveScale, aboveScale, 1});
  float x = 0;
  for (engine::RectTransform* item : items) {
    item->place({.anchor = {outer, 1}, .position = {right ? -x : x, 0}, .size = item->sizeDelta, .pivot = {outer, 1}});
    x += item->sizeDelta.x + spacing;
  }
}
