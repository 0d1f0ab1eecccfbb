/*
 * Runs the window, clock and input on SDL. The constructor starts SDL, opens the window and makes
 * its renderer; only the first two failing throws, and without a renderer the window stays but
 * nothing is presented. pumpEvents turns SDL's events into the engine's and queues them in input_,
 * from where takeInputEvents moves them out, so it should be called after pumping. The SDL
 * renderer belongs to this class even after createRenderer has passed its pointer on, so that
 * renderer must not be used once the backend is gone.
 */
#include "engine/backend/sdl_backend.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

#include "engine/backend/renderer_choice.h"
#include "engine/log.h"

namespace engine {
namespace {

// SDL hands over the string's memory, to be released with SDL_free once copied; null becomes an
// empty path.
std::filesystem::path takeSdlPath(char* path) {
  if (!path) return {};
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

KeyCode keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_ESCAPE: return KeyCode::Escape;
    default: return KeyCode::Other;
  }
}

// The window's renderer, as chooseRenderer picks it; another accelerated one, then the software
// one, when that cannot start. nullptr when none can.
SDL_Renderer* createWindowRenderer(SDL_Window* window) {
  std::vector<RenderDriver> drivers;
  for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name)
      drivers.push_back({info.name, (info.flags & SDL_RENDERER_ACCELERATED) != 0});
  }
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const RendererChoice choice = chooseRenderer(SDL_GetCurrentVideoDriver(), drivers, hint ? hint : "");
  // The software renderer draws into the window's own memory; SDL would otherwise first open an
  // OpenGL context to test whether to put that memory in a texture.
  if (choice.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A driver of -1 leaves the pick to SDL, among those that fit the flags.
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, choice.driver, choice.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  // Tried only after a particular driver failed; with -1 SDL has already made its own pick.
  if (!renderer && choice.driver >= 0) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    // Set here as well, since the first choice may not have been the software renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  return renderer;
}

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    // Copied before SDL_Quit, which can clear it. A throwing constructor runs no destructor, so
    // SDL is shut down by hand.
    std::string error = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("The window could not open: " + error);
  }
  // SDL reads this hint while creating a renderer, so it must be set before the next line.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the engine paces the frames
  renderer_ = createWindowRenderer(window_);
  SDL_RendererInfo info{};
  if (!renderer_) Log::warning(std::string("No renderer for the window: ") + SDL_GetError());
  SDL_EnableScreenSaver();  // the system's own dimming until the game asks to keep the screen on
  SDL_StopTextInput();      // text flows only while an input field is selected
  frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
  Log::info(std::string("Window opened with video driver ") + SDL_GetCurrentVideoDriver() + ", renderer " +
            (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "none"));
}

SdlBackend::~SdlBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Seconds from an arbitrary start: only differences between two calls mean anything.
double SdlBackend::now() { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }

void SdlBackend::waitUntil(double time) {
  const double left = time - now();
  // With 10 ms left it sleeps 9: half a millisecond is held back and 9.5 is cut to a whole number.
  // It can thus return slightly before the given time, and at once when 1 ms or less is left.
  if (left > 0.001) SDL_Delay(static_cast<Uint32>((left - 0.0005) * 1000));
}

bool SdlBackend::pumpEvents() {
  bool keepRunning = true;
  // Mouse positions come in window coordinates; the UI works in output pixels (high-DPI screens
  // have more of them). Touches arrive as the mouse events SDL makes from them.
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const ScreenSize output = screenSize();
  // A window 1000 wide with an output of 2000 gives a factor of 2, so x = 300 becomes 600. A width
  // of 0 gives 1 instead of a division by zero.
  const float sx = windowWidth > 0 ? static_cast<float>(output.width) / windowWidth : 1.0f;
  const float sy = windowHeight > 0 ? static_cast<float>(output.height) / windowHeight : 1.0f;
  auto at = [&](int x, int y) { return Vec2{x * sx, y * sy}; };
  using Kind = InputEvent::Kind;
  SDL_Event event;
  // Empties the whole queue even after a quit request, so the events behind it are still
  // delivered.
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: keepRunning = false; break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          input_.push_back(InputEvent::pointer(Kind::PointerDown, at(event.button.x, event.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          input_.push_back(InputEvent::pointer(Kind::PointerUp, at(event.button.x, event.button.y)));
        break;
      case SDL_MOUSEMOTION:
        input_.push_back(InputEvent::pointer(Kind::PointerMove, at(event.motion.x, event.motion.y)));
        break;
      case SDL_KEYDOWN:
        // Repeats of a held key are dropped, except Backspace, which keeps coming while held.
        if (!event.key.repeat || keyOf(event.key.keysym.sym) == KeyCode::Backspace)
          input_.push_back(InputEvent::keyDown(keyOf(event.key.keysym.sym)));
        break;
      // Typed text comes separately from the key presses, whose letters arrive only as
      // KeyCode::Other.
      case SDL_TEXTINPUT: input_.push_back(InputEvent::textInput(event.text.text)); break;
      default: break;
    }
  }
  return keepRunning;
}

void SdlBackend::present() {
  if (!renderer_) return;
  // Until a renderer is handed out nothing draws the frame, so it is cleared to black here.
  if (!rendererHandedOut_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderPresent(renderer_);
}

ScreenSize SdlBackend::screenSize() const {
  ScreenSize size;
  // Output pixels where SDL can tell them, else the window's own size, which makes the factors in
  // pumpEvents 1.
  if (renderer_ && SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) == 0) return size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

void SdlBackend::setKeepScreenOn(bool on) {
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

std::filesystem::path SdlBackend::preferencesPath(std::string_view organisation, std::string_view application) {
  // The copies give SDL the zero-terminated strings it needs and last until the call is over.
  return takeSdlPath(SDL_GetPrefPath(std::string(organisation).c_str(), std::string(application).c_str()));
}

// SDL gives the folder that holds the program, not the program file itself.
std::filesystem::path SdlBackend::executablePath() { return takeSdlPath(SDL_GetBasePath()); }

void SdlBackend::takeInputEvents(std::vector<InputEvent>& out) {
  // Appends behind whatever out already holds, in order of arrival.
  for (auto& e : input_) out.push_back(std::move(e));
  input_.clear();
}

void SdlBackend::startTextInput() { SDL_StartTextInput(); }

void SdlBackend::stopTextInput() { SDL_StopTextInput(); }

}  // namespace engine
