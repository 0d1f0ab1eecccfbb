#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class GameObject;

// A scrolling list: a content rectangle moved inside a masked viewport. The content hangs from the
// viewport's top (anchors along the top edge, pivot at the top middle); its anchored vertical
// position is how far it is scrolled down, kept between 0 (top) and content height − viewport
// height. Dragging moves it with the pointer. Rows are objects under the content, made by builders.
class ScrollRect final : public Component, public DragTarget {
 public:
  // Makes a row under the content and returns it.
  using RowBuilder = std::function<GameObject&(GameObject& content)>;

  Handle<RectTransform> viewport;
  Handle<RectTransform> content;
  bool vertical = true;
  bool horizontal = false;
  // When set and the rows do not all fit, the viewport ends in whole rows and a third of the next one,
  // so the view tells that there is more without ending in a sliver that looks cut by mistake; the
  // rest of the list's height stays empty. Otherwise the viewport keeps the list's full height.
  bool wholeRows = false;
  Signal<> onBeginDrag;
  Signal<> onEndDrag;
  Signal<Vec2> onValueChanged;  // the normalised position, after a drag moved the content

  // Builds a list on the object: a "Viewport" child filling it, with a RectMask and an invisible
  // image that takes the drags, and a "Content" child in it with a VerticalLayoutGroup that fits
  // its height to the rows and stretches them to the width.
  static ScrollRect& create(GameObject& object);

  // Vertical position as a fraction: 1 at the top, 0 at the bottom; 0 while the content fits.
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float position);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float position);
  float contentHeight() const;
  float viewportHeight() const;
  bool dragging() const { return dragging_; }

  // Destroys every row (at the end of the frame; they are out of the layout at once), then makes new
  // ones in order and lays the list out.
  void rebuild(std::span<const RowBuilder> rows);
  void clearRows();
  // The new row, or nullptr (and an error line) when its builder failed.
  GameObject* addRow(const RowBuilder& row);

  // Sets the viewport's height for wholeRows; true when it changed. The UI runs it with every layout.
  bool fitViewport();
  // Keeps the content within its range; the UI runs it with every layout, after fitViewport.
  void clamp();

  void beginDrag(const PointerData& data) override;
  void drag(const PointerData& data) override;
  void endDrag(const PointerData& data) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  float range(bool vertical) const;
  RectTransform* viewportRect() const;

  bool dragging_ = false;
};

}  // namespace engine
