/*
 * Moves a content rectangle within a viewport and keeps it in range. create builds the object
 * tree, and enabling the component registers it with the UiSystem. A drag converts pointer pixels
 * to canvas units, moves the content, clamps it and then reports the position. Ranges use the
 * sizes from the last layout, so after rows change a layout must run before positions are right.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_system.h"

namespace engine {

ScrollRect& ScrollRect::create(GameObject& object) {
  ScrollRect* list = nullptr;
  object.engine().build([&] {
    RectTransform::of(object);
    GameObject& view = object.addChild("Viewport");
    RectTransform& viewRect = RectTransform::of(view);
    viewRect.stretch();
    view.addComponent<RectMask>();
    view.addComponent<Image>().color = Color::clear();
    GameObject& rows = view.addChild("Content");
    RectTransform& contentRect = RectTransform::of(rows);
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    // With the pivot on the top edge the content grows downwards, so added rows leave the top
    // where it is.
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 0};
    auto& group = rows.addComponent<VerticalLayoutGroup>();
    group.fitContent = true;
    group.expandCross = true;
    list = &object.addComponent<ScrollRect>();
    list->viewport = viewRect;
    list->content = contentRect;
  });
  return *list;
}

void ScrollRect::onEnable() { UiSystem::of(engine()).add(*this); }

void ScrollRect::onDisable() {
  // A drag cut off by disabling still gets its onEndDrag; with the flag cleared, later drag and
  // endDrag calls do nothing.
  if (dragging_) {
    dragging_ = false;
    onEndDrag.invoke();
  }
  if (UiSystem* ui = engine().findSubsystem<UiSystem>()) ui->remove(*this);
}

RectTransform* ScrollRect::viewportRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().getComponent<RectTransform>();
}

float ScrollRect::contentHeight() const {
  const RectTransform* c = content.get();
  return c ? c->height() : 0;
}

float ScrollRect::viewportHeight() const {
  const RectTransform* v = viewportRect();
  return v ? v->height() : 0;
}

float ScrollRect::range(bool alongY) const {
  const RectTransform* c = content.get();
  const RectTransform* v = viewportRect();
  if (!c || !v) return 0;
  // Content smaller than the viewport has a range of 0, not a negative one, which the clamps rely
  // on for ordered bounds.
  return std::max(0.0f, alongY ? c->height() - v->height() : c->width() - v->width());
}

float ScrollRect::verticalNormalizedPosition() const {
  const float r = range(true);
  const RectTransform* c = content.get();
  if (r <= 0 || !c) return 0;
  // Content 500 high in a viewport of 300 has a range of 200, so an offset of 50 gives 0.75.
  return 1 - c->anchoredPosition().y / r;
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vec2 p = c->anchoredPosition();
  c->setAnchoredPosition({p.x, (1 - std::clamp(position, 0.0f, 1.0f)) * range(true)});
}

float ScrollRect::horizontalNormalizedPosition() const {
  const float r = range(false);
  const RectTransform* c = content.get();
  if (r <= 0 || !c) return 0;
  return -c->anchoredPosition().x / r;
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vec2 p = c->anchoredPosition();
  // Scrolling right moves the content left, hence the negative x.
  c->setAnchoredPosition({-std::clamp(position, 0.0f, 1.0f) * range(false), p.y});
}

bool ScrollRect::fitViewport() {
  RectTransform* v = viewport.get();
  const RectTransform* c = content.get();
  const RectTransform* own = gameObject().getComponent<RectTransform>();
  // A viewport that is the list's own rectangle is left alone, since resizing it would change the
  // height measured here.
  if (!wholeRows || !v || !c || !own || v == own) return false;
  const float full = own->height();
  float shown = full;
  if (c->height() > full) {
    // Rows as the last layout placed them, measured down from the content's top.
    const float contentTop = c->rect().y + c->rect().h;
    const GameObject& rows = c->gameObject();
    float best = 0;
    bool first = true;
    for (std::size_t i = 0; i < rows.childCount(); ++i) {
      const GameObject& row = rows.child(i);
      const RectTransform* r = row.getComponent<RectTransform>();
      if (!r || !row.activeInHierarchy() || row.destroyRequested()) continue;
      // The distance from the content's top to a third of the way into this row. Rows of 90
      // without gaps give 30, 120, 210 and 300, so a list 280 high shows 210: two rows and a
      // third.
      const float peek = contentTop - (r->rect().y + r->rect().h) + r->rect().h / 3;
      // Rows are taken to run downwards in child order, so the later ones would not fit either.
      if (peek > full) break;
      // The first row's value would show no whole row, so it is skipped; if no other fits, best
      // stays 0 and the full height is kept.
      if (!first) best = peek;
      first = false;
    }
    if (best > 0) shown = best;
  }
  const Vec2 before = v->sizeDelta;
  const Vec2 at = v->anchoredPosition();
  // The unused height becomes the bottom margin: 280 − 210 leaves 70 empty.
  v->stretch(0, 0, full - shown, 0);
  return v->sizeDelta != before || v->anchoredPosition() != at;
}

void ScrollRect::clamp() {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 p = c->anchoredPosition();
  if (vertical) p.y = std::clamp(p.y, 0.0f, range(true));
  if (horizontal) p.x = std::clamp(p.x, -range(false), 0.0f);
  if (p != c->anchoredPosition()) c->setAnchoredPosition(p);
}

void ScrollRect::clearRows() {
  RectTransform* c = content.get();
  if (!c) return;
  GameObject& holder = c->gameObject();
  // Destruction waits for the end of the frame, so the child indices hold still during the loop.
  for (std::size_t i = 0; i < holder.childCount(); ++i) engine().destroy(holder.child(i));
}

GameObject* ScrollRect::addRow(const RowBuilder& row) {
  if (!content) throw MissingReferenceError("the list \"" + gameObject().path() + "\" has no content");
  GameObject* made = nullptr;
  // If the builder throws, the assignment is never reached and made stays null.
  engine().build([&] { made = &row(content->gameObject()); });
  return made;
}

void ScrollRect::rebuild(std::span<const RowBuilder> rows) {
  clearRows();
  for (const auto& row : rows) addRow(row);
  UiSystem::of(engine()).layout();
}

void ScrollRect::beginDrag(const PointerData&) {
  dragging_ = true;
  onBeginDrag.invoke();
}

void ScrollRect::drag(const PointerData& data) {
  RectTransform* c = content.get();
  const RectTransform* v = viewportRect();
  const Canvas* canvas = v ? v->canvas() : nullptr;
  if (!c || !canvas || !dragging_) return;
  // At 2 pixels per unit, a move of 30 pixels up (delta y −30) raises the offset by 15.
  const float k = canvas->pixelsPerUnit();
  Vec2 p = c->anchoredPosition();
  if (vertical) p.y -= data.delta.y / k;  // the pointer moving up (screen y falling) scrolls down
  if (horizontal) p.x += data.delta.x / k;
  c->setAnchoredPosition(p);
  clamp();
  // Sent after clamp, so listeners get the position the content really took.
  onValueChanged.invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::endDrag(const PointerData&) {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.invoke();
}

}  // namespace engine
