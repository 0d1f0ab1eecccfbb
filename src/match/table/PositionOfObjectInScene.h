#pragma once

#include <functional>
#include <memory>

#include "core/templates/IDekorObject.h"
#include "engine/component.h"
#include "engine/object.h"

// One decor slot of a room: its place number, its selection mark and the decor object standing on it.
class PositionOfObjectInScene : public engine::Component {
 public:
  // The wardrobe's answer to a tap on a selectable slot; empty in a match.
  std::function<void(PositionOfObjectInScene&)> wardrobe;
  engine::Handle<engine::GameObject> imageToSelect;
  float place = 0;

  const std::shared_ptr<IDekorObject>& objectOnThisPlace() const { return object_; }
  engine::GameObject* objectView() const { return view_.get(); }

  // Puts a copy of the template on the slot; the same kind again takes it off.
  void addObjectToPlace(const std::shared_ptr<IDekorObject>& dekorObj, bool isInGame);
  void setReadyToSelect(bool isEnableToSelect);
  void onClick();

 private:
  void removeObject();
  std::shared_ptr<IDekorObject> object_;
  engine::Handle<engine::GameObject> view_;
};
