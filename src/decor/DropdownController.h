#pragma once

#include "engine/component.h"

// The wardrobe's category menu (objects, backgrounds, doors, lights). It has no behaviour of its
// own: its four buttons are bound to the wardrobe's category operations by the wardrobe's builder.
class DropdownController : public engine::Component {};
