#include "core/widgets/ToggleStreamer.h"

#include "core/state/MyParametrs.h"
#include "engine/game_object.h"

void ToggleStreamer::start() {
  tg->setIsOnWithoutNotify(MyParametrs::isStreamerModeOn);
  showAttention(MyParametrs::isStreamerModeOn);
  engine::Handle<ToggleStreamer> self(this);
  listener_ = tg->onValueChanged.addListener([self](bool isOn) {
    if (ToggleStreamer* streamer = self.get()) streamer->onValueChanged(isOn);
  });
}

void ToggleStreamer::onDestroy() {
  if (engine::Toggle* toggle = tg.get()) toggle->onValueChanged.removeListener(listener_);
}

void ToggleStreamer::onValueChanged(bool isOn) {
  MyParametrs::isStreamerModeOn = isOn;
  showAttention(isOn);
}

void ToggleStreamer::showAttention(bool isOn) {
  if (engine::GameObject* notice = attention.get()) notice->setActive(isOn);
}
