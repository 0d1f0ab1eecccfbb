#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

class GameObject;

// A scrolling list that keeps its row objects. setCount shows rows 0..n−1 and binds each to its
// index; rows are made with the factory only when more are needed than were ever made, and rows
// beyond the count are hidden (deactivated), not destroyed, so new data rebinds the same objects.
// The rows are children of the list's content in index order, laid out by its vertical layout group
// (hidden rows take no room). With keepAtBottom, a list scrolled to its end stays at the end when
// the rows change (a chat that gets a message).
class ListView final : public Component {
 public:
  // Makes one row under the content and returns it.
  using RowFactory = std::function<GameObject&(GameObject& content)>;
  // Shows the data of one index in a row.
  using RowBinder = std::function<void(GameObject& row, std::size_t index)>;

  RowFactory rowFactory;
  RowBinder binder;
  bool keepAtBottom = false;
  // The list it fills; on its own object when not set.
  Handle<ScrollRect> scrollRect;

  // A list (ScrollRect::create) on the object and a ListView filling it.
  static ListView& create(GameObject& object);

  // Shows and binds rows 0..count−1, every one of them (bound data may have changed), hides the
  // others and lays the list out. A row whose binder throws is logged and stays shown; a factory that
  // fails is logged and the rows from there on are not shown. Throws MissingReferenceError when
  // there is no list or it has no content.
  void setCount(std::size_t count);
  // Shows and binds `added` more rows after the shown ones, leaving the others as they are, so a
  // list that only grows (a chat) costs the new rows alone. The frame's layout places them (a list
  // that keeps to its bottom is laid out at once). Rows destroyed or moved away by someone else
  // make it a setCount.
  void append(std::size_t added = 1);
  // Binds the shown rows again (setCount with the same count).
  void refresh() { setCount(count_); }
  std::size_t count() const { return count_; }
  // The row shown for the index, nullptr past the count or when it could not be made.
  GameObject* row(std::size_t index) const;
  // Rows made so far, shown and hidden.
  std::size_t pooledRows() const { return rows_.size(); }

  // Lays the list out and scrolls it to its end.
  void scrollToEnd();
  // True when the list shows its last row's bottom (or everything fits), as of the last layout.
  bool atEnd() const;

 protected:
  void awake() override;

 private:
  ScrollRect& list() const;
  // Shows and binds rows [from, to), making the missing ones; the first index not shown.
  std::size_t showRows(GameObject& content, std::size_t from, std::size_t to);
  void followEnd(bool follow);

  std::vector<Handle<GameObject>> rows_;
  std::size_t count_ = 0;
  bool binding_ = false;
};

}  // namespace engine
