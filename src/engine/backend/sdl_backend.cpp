#include "engine/backend/sdl_backend.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/log.h"

namespace engine {
namespace {

std::filesystem::path takeSdlPath(char* path) {
  if (!path) return {};
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::string error = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("The window could not open: " + error);
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the engine paces the frames
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) Log::warning(std::string("No renderer for the window: ") + SDL_GetError());
  SDL_EnableScreenSaver();  // the system's own dimming until the game asks to keep the screen on
  frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  Log::info(std::string("Window opened with video driver ") + SDL_GetCurrentVideoDriver());
}

SdlBackend::~SdlBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

double SdlBackend::now() { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }

void SdlBackend::waitUntil(double time) {
  const double left = time - now();
  if (left > 0.001) SDL_Delay(static_cast<Uint32>((left - 0.0005) * 1000));
}

bool SdlBackend::pumpEvents() {
  bool keepRunning = true;
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_QUIT) keepRunning = false;
  return keepRunning;
}

void SdlBackend::present() {
  if (!renderer_) return;
  if (!rendererHandedOut_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderPresent(renderer_);
}

ScreenSize SdlBackend::screenSize() const {
  ScreenSize size;
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) == 0) return size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void SdlBackend::setKeepScreenOn(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

std::filesystem::path SdlBackend::preferencesPath(std::string_view organisation, std::string_view application) {
  return takeSdlPath(SDL_GetPrefPath(std::string(organisation).c_str(), std::string(application).c_str()));
}

std::filesystem::path SdlBackend::executablePath() { return takeSdlPath(SDL_GetBasePath()); }

}  // namespace engine
