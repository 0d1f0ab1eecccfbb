#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One tab of the news panel: black with white text when on, grey when off.
class TabOfNews : public engine::Component {
 public:
  engine::Handle<engine::Image> image;
  engine::Handle<engine::Text> text;

  void setOn(bool isOn);
};
