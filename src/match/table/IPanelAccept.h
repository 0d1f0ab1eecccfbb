#pragma once

// The citizen card, as the match flow drives it.
class IPanelAccept {
 public:
  virtual ~IPanelAccept() = default;

  virtual void onEXITclick() = 0;
};
