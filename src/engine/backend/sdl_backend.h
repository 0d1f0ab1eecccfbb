#pragma once

#include <string>
#include <vector>

#include "engine/backend/backend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct SdlBackendOptions {
  std::string title = "Mafia";
  int width = 1000;
  int height = 540;
};

// A real window through SDL2. Throws std::runtime_error when SDL or the window cannot start.
class SdlBackend : public Backend {
 public:
  explicit SdlBackend(const SdlBackendOptions& options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  double now() override;
  void waitUntil(double time) override;
  bool pumpEvents() override;
  void present() override;
  ScreenSize screenSize() const override;
  void setKeepScreenOn(bool on) override;
  std::filesystem::path preferencesPath(std::string_view organisation, std::string_view application) override;
  std::filesystem::path executablePath() override;
  void takeInputEvents(std::vector<InputEvent>& out) override;
  void startTextInput() override;
  void stopTextInput() override;
  // Defined with the SDL sound output and device services.
  std::unique_ptr<AudioOutput> createAudioOutput() override;
  std::unique_ptr<DeviceServices> createDeviceServices() override;
  std::unique_ptr<Renderer> createRenderer(const Assets& assets) override;

  SDL_Window* window() const { return window_; }
  // May be null when no renderer could be created (the window still works).
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool rendererHandedOut_ = false;  // then the frame is drawn by it; else present shows black
  double frequency_ = 1;
  std::vector<InputEvent> input_;
};

}  // namespace engine
