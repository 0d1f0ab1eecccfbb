#pragma once

#include <functional>
#include <string>

#include "core/widgets/AcceptMenuPanel.h"
#include "core/widgets/ErrorMessage.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menu/settings/ISettingPanel.h"

// The settings of the menu: the master volume (kept in the file "SettingVolume"), log-out, quitting,
// the four outside links and the request to delete the account.
class SettingPanel : public ISettingPanel {
 public:
  static constexpr const char* volumeFile = "SettingVolume";

  // The master volume for the whole run, 100 being full volume; the mixer's "VolumeLevel" is
  // volume - 100 dB, which the engine's master volume is.
  static inline float volume = 100;

  engine::Handle<engine::Slider> volumeSlider;
  engine::Handle<engine::Text> _volumeValue;
  engine::Handle<engine::Button> _btnLogout;
  engine::Handle<engine::Button> _btnExitForSteam;
  engine::Handle<AcceptMenuPanel> _acceptPanel;
  engine::Handle<ErrorMessage> _errorMessage;
  // The menu hub's log-out (MenuController.onLogoutClick).
  std::function<void()> _menuController;

  // Reads the volume from its file (keeping the current one when it is missing or not a number)
  // and applies it.
  void loadParams() override;
  // Shows the panel; the slider takes the volume without reporting a change.
  void open(std::function<void()> menuControllerLogout) override;

  void onSliderChanged(float volumeFromSlider);
  // Close: the volume is written to its file.
  void onExitClick();
  void onLogoutClick();
  void onExitApplication();
  void onVKClick();
  void onDISCORDClick();
  void onYouTubeClick();
  void onTwitchClick();
  void onDeleteAccountClick();

  // The mixer level of a volume, in dB.
  static float volumeLevel(float volume) { return volume - 100; }

  // The panel, stretched over parent and hidden, asking in accept and reporting in errorMessage.
  static SettingPanel& create(engine::GameObject& parent, AcceptMenuPanel& accept, ErrorMessage& errorMessage);

 private:
  void applyVolume();
  void openLink(const char* setting);
};
