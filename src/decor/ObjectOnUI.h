#pragma once

#include <memory>

#include "core/templates/IDekorObject.h"
#include "decor/DekorItemButton.h"
#include "engine/prefab.h"

class ObjectsController;

// One object button of the object editor's list: the object's picture, its buy buttons and, for a
// by-count object, the stock badge "X" + count.
class ObjectOnUI : public DekorItemButton {
 public:
  engine::Handle<engine::Image> _imgObjects;
  engine::Handle<engine::Text> _txtCount;
  std::shared_ptr<IDekorObject> dekorObject;
  engine::Handle<ObjectsController> objectsCotroller;

  void init(std::shared_ptr<IDekorObject> object, ObjectsController& controller);
  void onObjectClick() override;
  void onBuyClick() override;

 protected:
  void update() override;
};

// The button template of its list (chosen by the tag argument).
const engine::Prefab<ObjectOnUI>& prefabOf(ObjectOnUI*);
