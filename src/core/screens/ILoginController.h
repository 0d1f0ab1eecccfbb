#pragma once

#include "engine/component.h"

// The sign-in screen as the client core sees it: the start-up object only looks for it.
class ILoginController : public engine::Component {};
