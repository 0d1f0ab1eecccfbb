#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/text.h"

// A small error line under an input: its one field is the text that shows the error.
class Error : public engine::Component {
 public:
  engine::Handle<engine::Text> text;
};
