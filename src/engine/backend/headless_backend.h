#pragma once

#include "engine/backend/backend.h"
#include "engine/backend/headless_records.h"

namespace engine {

// No window, no real time: the clock moves only when a test advances it. With offscreen set,
// frames are drawn by SDL's software renderer into a picture of the screen's size (for pixel tests
// and screenshots); otherwise nothing is drawn.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(ScreenSize size = {2000, 1080}, bool offscreen = false)
      : size_(size), offscreen_(offscreen) {}

  bool offscreen() const { return offscreen_; }

  void advanceClock(double seconds) { clock_ += seconds; }
  void setScreenSize(ScreenSize size) { size_ = size; }
  // Makes the next pumpEvents report a quit request, as closing the window would.
  void requestQuit() { quitRequested_ = true; }
  bool keepScreenOn() const { return keepScreenOn_; }
  void setPreferencesPath(std::filesystem::path path) { preferencesPath_ = std::move(path); }
  // Queues an input event for the next frame, as the platform would.
  void injectInput(InputEvent event) { input_.push_back(std::move(event)); }
  // Whether text entry (the on-screen keyboard) is on.
  bool textInputActive() const { return textInputActive_; }

  double now() override { return clock_; }
  void waitUntil(double) override {}
  bool pumpEvents() override { return !quitRequested_; }
  void present() override {}
  ScreenSize screenSize() const override { return size_; }
  void setKeepScreenOn(bool on) override { keepScreenOn_ = on; }
  std::filesystem::path preferencesPath(std::string_view, std::string_view) override { return preferencesPath_; }
  std::filesystem::path executablePath() override { return {}; }
  void takeInputEvents(std::vector<InputEvent>& out) override {
    for (auto& e : input_) out.push_back(std::move(e));
    input_.clear();
  }
  void startTextInput() override { textInputActive_ = true; }
  void stopTextInput() override { textInputActive_ = false; }
  // A sound output that plays nothing and a device that does nothing, both writing into records().
  std::unique_ptr<AudioOutput> createAudioOutput() override;
  std::unique_ptr<DeviceServices> createDeviceServices() override;
  HeadlessRecords& records() { return records_; }
  std::unique_ptr<Renderer> createRenderer(const Assets& assets) override;

 private:
  double clock_ = 0;
  ScreenSize size_;
  bool offscreen_ = false;
  bool quitRequested_ = false;
  bool keepScreenOn_ = false;
  std::filesystem::path preferencesPath_;
  std::vector<InputEvent> input_;
  bool textInputActive_ = false;
  HeadlessRecords records_;
};

}  // namespace engine
