/*
 * Builds the settings window and keeps one static volume in step with the slider, the number
 * beside it, the audio engine and a small text file. loadParams brings the stored value into
 * memory and applies it; open copies it to the widgets; slider moves change memory and sound at
 * once, and closing the window writes the file. The remaining buttons hand over to others: the
 * log-out action received by open, the device for links and quitting, and the server link for
 * deleting the account. create must have filled the handles before open or a slider event, since
 * both use them unchecked.
 */
#include "menu/settings/SettingPanel.h"

#include <charconv>
#include <cmath>

#include "core/files/FileReader.h"
#include "core/files/MyDebug.h"
#include "core/link/SocketIOComponent.h"
#include "core/state/AppSettings.h"
#include "core/state/MyParametrs.h"
#include "core/text/Texts.h"
#include "core/widgets/Theme.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"

namespace {

// A decimal number with '.' as separator, spaces and line ends around it allowed.
std::optional<float> parseVolume(std::string_view text) {
  // The trimming is needed because from_chars accepts no leading white space, and a line end after
  // the number would fail the whole-text check below. Text of white space alone counts as no
  // number.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t\r\n");
  text = text.substr(first, last - first + 1);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "75 dB" stops after 75 and yields nothing. The finite
  // check is separate because from_chars also reads "inf" and "nan" without an error.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Gives the shortest form that reads back as the same float, with '.' in any locale, so
// parseVolume can read what onExitClick wrote: 75 becomes "75", where std::to_string would give
// "75.000000".
std::string volumeText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

void SettingPanel::loadParams() {
  try {
    // A missing file is a normal case and is passed over without a warning; unreadable or
    // non-numeric content is logged. In these cases volume keeps the value it had.
    if (FileReader::isExist(volumeFile)) {
      const std::string content = FileReader::ReadString(volumeFile);
      if (const auto value = parseVolume(content)) volume = *value;
      else engine::Log::warning(std::string(volumeFile) + " holds no number; the volume stays " + volumeText(volume));
    }
  } catch (const std::exception& e) {
    engine::Log::warning(std::string(volumeFile) + " could not be read: " + e.what());
  }
  // Stands outside the try block so that the sound level is set even when nothing could be read.
  applyVolume();
}

// Must come after create. The log-out action replaces the one from an earlier opening, so the
// latest caller's action is the one that runs.
void SettingPanel::open(std::function<void()> menuControllerLogout) {
  _menuController = std::move(menuControllerLogout);
  // The volume may have changed since create set the slider, for instance through loadParams, so
  // the widgets are refreshed at each opening.
  volumeSlider->setValueWithoutNotify(volume);
  // Just the shown number is rounded: a stored 49.6 reads "50" while volume itself stays 49.6.
  _volumeValue->setText(volumeText(std::round(volume)));
  gameObject().setActive(true);
  _btnLogout->gameObject().setActive(true);
  // The quit button is built visible inside the box, so it is switched off here whenever the panel
  // opens.
  _btnExitForSteam->gameObject().setActive(false);
}

// Runs for each reported slider change, so the new level is heard while dragging; nothing is
// written to disk until onExitClick.
void SettingPanel::onSliderChanged(float volumeFromSlider) {
  volume = volumeFromSlider;
  _volumeValue->setText(volumeText(std::round(volume)));
  applyVolume();
}

void SettingPanel::onExitClick() {
  try {
    FileReader::WriteString(volumeFile, volumeText(volume));
  } catch (const std::exception& e) {
    // A failed write costs only the stored copy: the volume in memory stays in force for the run,
    // and the panel still closes.
    engine::Log::warning(std::string(volumeFile) + " could not be written: " + e.what());
  }
  gameObject().setActive(false);
}

void SettingPanel::onLogoutClick() {
  // The action is empty until the first open, and calling an empty std::function throws
  // std::bad_function_call.
  if (_menuController) _menuController();
}

void SettingPanel::onExitApplication() { engine::Device::of(engine()).quit(); }

void SettingPanel::onVKClick() { openLink("communityPage"); }
void SettingPanel::onDISCORDClick() { openLink("communityChat"); }
void SettingPanel::onYouTubeClick() { openLink("videoChannel"); }
void SettingPanel::onTwitchClick() { openLink("streamChannel"); }

// The argument is the name of a setting, not an address; the address is looked up in AppSettings
// at the click.
void SettingPanel::openLink(const char* setting) {
  engine::Device::of(engine()).openUrl(AppSettings::get().text(setting));
}

void SettingPanel::onDeleteAccountClick() {
  _acceptPanel->show(
      Texts::get("Menu_Code", "DoYouRealyWhantToDeletAcc"),
      [this] {
        // The link is fetched when the question is confirmed, not when it is asked, because it can
        // go away in between. Without it no request is sent and no message appears to the player.
        SocketIOComponent* socket = MyParametrs::socket.get();
        if (!socket) {
          MyDebug::Log("deleteAccount: no server link, not sent");
          return;
        }
        socket->Emit("deleteAccount");
        // Shown straight after the emit: it tells that the request was sent, and no answer from
        // the server is awaited here.
        _errorMessage->show(Texts::get("Menu_Code", "TaлуRequestToDeleteAcc"));
      },
      nullptr);
}

// Full volume 100 gives 0 dB, 60 gives -40 dB and 0 gives -100 dB.
void SettingPanel::applyVolume() { engine::Audio::of(engine()).setMasterVolumeDb(volumeLevel(volume)); }

SettingPanel& SettingPanel::create(engine::GameObject& parent, AcceptMenuPanel& accept, ErrorMessage& errorMessage) {
  namespace ui = engine::ui;
  engine::GameObject& root = parent.addChild("SettingPanel");
  engine::RectTransform::of(root).stretch();
  ui::image(root, theme::backdrop);
  auto& panel = root.addComponent<SettingPanel>();
  panel._acceptPanel = accept;
  panel._errorMessage = errorMessage;
  engine::GameObject& box = ui::panel(root, "Box", {.size = {1400, 940}}, theme::modal);

  engine::GameObject& gear = box.addChild("Gear");
  engine::RectTransform::of(gear).place({.anchor = {0, 1}, .position = {40, -30}, .size = {90, 90}, .pivot = {0, 1}});
  ui::image(gear, engine::Color::white()).setSprite("UI/icon_settings");
  engine::Text& title =
      ui::text(box, "Title", {.anchor = {0, 1}, .position = {150, -30}, .size = {1000, 90}, .pivot = {0, 1}},
               {.fontSize = theme::font::heading, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  title.bestFit = true;
  title.minFontSize = theme::font::title;
  title.setText(Texts::get("Menu_Code", "SettingsTitle"));
  engine::GameObject& closeObject = box.addChild("Close");
  engine::RectTransform::of(closeObject)
      .place({.anchor = {1, 1}, .position = {-30, -30}, .size = {96, 96}, .pivot = {1, 1}});
  ui::image(closeObject, engine::Color::white()).setSprite("UI/icon_close");
  closeObject.addComponent<engine::Button>().onClick.connect(panel, &SettingPanel::onExitClick);

  // Volume: caption, slider, value.
  engine::Text& caption =
      ui::text(box, "VolumeCaption", {.anchor = {0, 1}, .position = {60, -190}, .size = {340, 80}, .pivot = {0, 1}},
               {.fontSize = theme::font::title, .color = theme::text, .align = engine::HAlign::Left, .wrap = false});
  caption.bestFit = true;
  caption.minFontSize = theme::font::body;
  caption.setText(Texts::get("Menu_Code", "SettingsVolume"));
  engine::GameObject& sliderObject = box.addChild("Volume");
  engine::RectTransform::of(sliderObject)
      .place({.anchor = {0, 1}, .position = {430, -210}, .size = {720, 40}, .pivot = {0, 1}});
  ui::image(sliderObject, theme::panelBorder);
  engine::GameObject& fill = sliderObject.addChild("Fill");
  engine::RectTransform::of(fill).stretch();
  // Fill and handle are no raycast targets, which leaves pointer hits to the track image on the
  // object that carries the Slider.
  ui::image(fill, theme::accent).raycastTarget = false;
  engine::GameObject& handle = sliderObject.addChild("Handle");
  engine::RectTransform::of(handle).place({.size = {60, 80}});
  ui::image(handle, theme::text).raycastTarget = false;
  auto& slider = sliderObject.addComponent<engine::Slider>();
  slider.fillRect = engine::RectTransform::of(fill);
  slider.handleRect = engine::RectTransform::of(handle);
  slider.setRange(0, 100);
  slider.setWholeNumbers(true);
  slider.setValueWithoutNotify(volume);
  // Connected after range, step and start value are set, so building the slider cannot call
  // onSliderChanged, which writes to _volumeValue, a handle assigned only further down.
  slider.onValueChanged.connect(panel, &SettingPanel::onSliderChanged);
  panel.volumeSlider = slider;
  panel._volumeValue =
      ui::text(box, "VolumeValue", {.anchor = {1, 1}, .position = {-60, -190}, .size = {160, 80}, .pivot = {1, 1}},
               {.fontSize = theme::font::title, .color = theme::accent, .align = engine::HAlign::Right, .wrap = false});

  const ui::TextSpec label{.fontSize = theme::font::button, .color = theme::text};
  // Builds a labelled button in the box and binds it to a method of panel. The button is returned
  // so that log-out and quit can be kept as handles for open; the other callers drop it.
  auto button = [&](const char* name, const char* key, ui::Place place, engine::Color color,
                    void (SettingPanel::*method)()) -> engine::Button& {
    engine::Button& b = ui::button(box, name, Texts::get("Menu_Code", key), place, {.color = color, .label = label});
    if (auto* text = b.gameObject().getComponentInChildren<engine::Text>(true)) {
      text->bestFit = true;
      text->minFontSize = theme::font::caption;
      text->wrap = false;
    }
    b.onClick.connect(panel, method);
    return b;
  };
  // The four links, two by two.
  const engine::Vec2 linkSize{560, theme::buttonHeight};
  // Two columns 560 wide, centred 300 to either side of the middle, span -580 to -20 and 20 to
  // 580, which leaves a gap of 40 between them.
  button("Community", "SettingsCommunity",
         {.anchor = {0.5f, 1}, .position = {-300, -330}, .size = linkSize, .pivot = {0.5f, 1}}, theme::panelBorder,
         &SettingPanel::onVKClick);
  button("Chat", "SettingsChat", {.anchor = {0.5f, 1}, .position = {300, -330}, .size = linkSize, .pivot = {0.5f, 1}},
         theme::panelBorder, &SettingPanel::onDISCORDClick);
  button("Video", "SettingsVideo",
         {.anchor = {0.5f, 1}, .position = {-300, -460}, .size = linkSize, .pivot = {0.5f, 1}}, theme::panelBorder,
         &SettingPanel::onYouTubeClick);
  button("Stream", "SettingsStream",
         {.anchor = {0.5f, 1}, .position = {300, -460}, .size = linkSize, .pivot = {0.5f, 1}}, theme::panelBorder,
         &SettingPanel::onTwitchClick);
  // The account: log-out, deletion, and the desktop quit button.
  panel._btnLogout = button("Logout", "SettingsLogout",
                            {.anchor = {0.5f, 0}, .position = {-300, 170}, .size = linkSize, .pivot = {0.5f, 0}},
                            theme::accent, &SettingPanel::onLogoutClick);
  button("DeleteAccount", "SettingsDelete",
         {.anchor = {0.5f, 0}, .position = {300, 170}, .size = linkSize, .pivot = {0.5f, 0}}, theme::cancel,
         &SettingPanel::onDeleteAccountClick);
  panel._btnExitForSteam =
      button("Quit", "SettingsQuit", {.anchor = {0.5f, 0}, .position = {0, 40}, .size = linkSize, .pivot = {0.5f, 0}},
             theme::cancel, &SettingPanel::onExitApplication);
  // Hidden last, once the tree is complete; open makes it visible.
  root.setActive(false);
  return panel;
}
