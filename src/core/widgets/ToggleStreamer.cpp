/*
 * Keeps the toggle, the streamer-mode flag and the notice in step, at the start and on each
 * change.
 */
#include "core/widgets/ToggleStreamer.h"

#include "core/state/MyParametrs.h"
#include "engine/game_object.h"

void ToggleStreamer::start() {
  // Set without notifying, since showing the stored value is not a change.
  tg->setIsOnWithoutNotify(MyParametrs::isStreamerModeOn);
  showAttention(MyParametrs::isStreamerModeOn);
  tg->onValueChanged.connect(*this, &ToggleStreamer::onValueChanged);
}

void ToggleStreamer::onValueChanged(bool isOn) {
  MyParametrs::isStreamerModeOn = isOn;
  showAttention(isOn);
}

void ToggleStreamer::showAttention(bool isOn) {
  if (engine::GameObject* notice = attention.get()) notice->setActive(isOn);
}
