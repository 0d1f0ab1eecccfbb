#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/toggle.h"

namespace engine {
class GameObject;
}

// The streamer-mode switch: it starts at MyParametrs::isStreamerModeOn, and each change sets that
// flag (for this run only) and shows the notice exactly while the mode is on.
class ToggleStreamer : public engine::Component {
 public:
  engine::Handle<engine::Toggle> tg;
  engine::Handle<engine::GameObject> attention;

  void onValueChanged(bool isOn);

 protected:
  void start() override;

 private:
  void showAttention(bool isOn);
};
