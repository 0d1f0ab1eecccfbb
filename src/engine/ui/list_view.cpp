/*
 * Fills a scroll list from a pool of row objects addressed by index. setCount and append both end
 * in showRows, which makes the missing rows, activates them and binds them. append falls back to
 * setCount when a row it relies on is gone. Whether the list stood at its end is read before the
 * rows change, and followEnd restores that after a layout. While showRows runs, binding_ makes
 * both entry points throw.
 */
#include "engine/ui/list_view.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

ListView& ListView::create(GameObject& object) {
  ScrollRect& scroll = ScrollRect::create(object);
  ListView* view = nullptr;
  object.engine().build([&] {
    view = &object.addComponent<ListView>();
    view->scrollRect = scroll;
  });
  return *view;
}

void ListView::awake() {
  if (!scrollRect) scrollRect = gameObject().getComponent<ScrollRect>();
}

ScrollRect& ListView::list() const {
  ScrollRect* scroll = scrollRect.get();
  // Searched again while the handle is empty, so a list added to the object after awake is still
  // found.
  if (!scroll) scroll = gameObject().getComponent<ScrollRect>();
  if (!scroll) throw MissingReferenceError("the list view \"" + gameObject().path() + "\" has no scroll list");
  if (!scroll->content) throw MissingReferenceError("the list \"" + gameObject().path() + "\" has no content");
  return *scroll;
}

bool ListView::atEnd() const {
  const ScrollRect& scroll = list();
  const float range = scroll.contentHeight() - scroll.viewportHeight();
  // Content 500 high in a viewport of 300 has a range of 200, so position 199.6 already counts as
  // the end. Content that fits gives a range of zero or less and is at its end at position 0.
  return range - scroll.content->anchoredPosition().y <= 0.5f;
}

GameObject* ListView::row(std::size_t index) const {
  if (index >= count_ || index >= rows_.size()) return nullptr;
  return rows_[index].get();
}

void ListView::setCount(std::size_t count) {
  // A nested change from a binder or factory would alter rows_ and count_ under the loop in
  // showRows.
  if (binding_) throw std::logic_error("the list view \"" + gameObject().path() + "\" changed from its own binder");
  ScrollRect& scroll = list();
  GameObject& content = scroll.content->gameObject();
  // Read before the rows change: once the content has grown, the old end no longer looks like one.
  const bool follow = keepAtBottom && atEnd();
  // Rows destroyed or moved away by someone else are forgotten (and made again when needed).
  std::erase_if(rows_, [&](const Handle<GameObject>& r) {
    const GameObject* o = r.get();
    return !o || o->destroyRequested() || o->parent() != &content;
  });
  // Set before binding, so a binder that asks for count() or row() gets the new state. It keeps
  // the requested number even if showRows stops early.
  count_ = count;

  const std::size_t shown = showRows(content, 0, count);
  // Starts at the first index not shown, so after a failed factory no older row stays visible
  // beyond the gap.
  for (std::size_t i = shown; i < rows_.size(); ++i)
    if (GameObject* r = rows_[i].get()) r->setActive(false);
  UiSystem::of(engine()).layout();
  followEnd(follow);
}

void ListView::append(std::size_t added) {
  if (binding_) throw std::logic_error("the list view \"" + gameObject().path() + "\" changed from its own binder");
  ScrollRect& scroll = list();
  GameObject& content = scroll.content->gameObject();
  // The rows it reuses and the last one shown must still be its own; otherwise it starts over.
  const auto usable = [&](std::size_t i) {
    const GameObject* o = rows_[i].get();
    return o && !o->destroyRequested() && o->parent() == &content;
  };
  // After a failed factory count_ can exceed the pool. With a count of 5 and 3 rows, append(1)
  // becomes setCount(6), which tries rows 3 and 4 again.
  bool intact = count_ <= rows_.size() && (count_ == 0 || usable(count_ - 1));
  for (std::size_t i = count_; intact && i < std::min(rows_.size(), count_ + added); ++i) intact = usable(i);
  if (!intact) {
    setCount(count_ + added);
    return;
  }
  const bool follow = keepAtBottom && atEnd();
  const std::size_t from = count_;
  count_ += added;
  showRows(content, from, count_);
  if (!follow) return;
  UiSystem::of(engine()).layout();
  followEnd(true);
}

std::size_t ListView::showRows(GameObject& content, std::size_t from, std::size_t to) {
  // The destructor clears the flag on every way out, including an exception.
  struct Binding {
    bool& flag;
    explicit Binding(bool& f) : flag(f) { flag = true; }
    ~Binding() { flag = false; }
  } binding(binding_);
  std::size_t shown = from;
  for (; shown < to; ++shown) {
    if (shown == rows_.size()) {
      if (!rowFactory) {
        Log::error("the list view \"" + gameObject().path() + "\" has no row factory");
        break;
      }
      GameObject* made = nullptr;
      engine().build([&] { made = &rowFactory(content); });  // a failure is logged by build
      if (!made) break;
      if (made->parent() != &content) {
        Log::error("the row factory of \"" + gameObject().path() + "\" made a row outside the content");
        break;
      }
      // Index order is sibling order: the new row goes right after the last one.
      if (!rows_.empty()) {
        const std::size_t after = rows_.back()->siblingIndex() + 1;
        if (made->siblingIndex() != after) made->setSiblingIndex(after);
      }
      rows_.emplace_back(made);
    }
    GameObject* row = rows_[shown].get();  // a binder may have destroyed it at once
    if (!row) continue;
    row->setActive(true);
    if (!binder) continue;
    try {
      binder(*row, shown);
    } catch (...) {
      Engine::logFailure("the binder of row " + std::to_string(shown) + " of \"" + gameObject().path() + "\"",
                         std::current_exception());
    }
  }
  return shown;
}

void ListView::followEnd(bool follow) {
  // Needs a fresh layout, since both the test and the scroll use laid-out heights.
  if (!follow || atEnd()) return;
  list().setVerticalNormalizedPosition(0);
  UiSystem::of(engine()).layout();
}

void ListView::scrollToEnd() {
  ScrollRect& scroll = list();
  UiSystem& ui = UiSystem::of(engine());
  // The first layout gives the range its current heights; the second places the rows at the new
  // position.
  ui.layout();
  scroll.setVerticalNormalizedPosition(0);
  ui.layout();
}

}  // namespace engine
