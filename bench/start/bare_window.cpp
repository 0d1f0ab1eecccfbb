// The least an SDL program does to show a frame: the client's window, a renderer chosen as the
// client's is, one cleared frame presented. It writes the client's line "First frame drawn after
// N ms" right after, so that the start benchmark times both the same way.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int, char**) {
  const auto started = std::chrono::steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 540,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "The window could not open: %s\n", SDL_GetError());
    return 1;
  }
  // As the client does for a window without a GPU: draw into the window's own memory.
  const bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
  if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, offscreen ? SDL_RENDERER_SOFTWARE : 0);
  SDL_SetRenderDrawColor(renderer, 20, 20, 30, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  std::printf("First frame drawn after %lld ms\n", static_cast<long long>(ms.count()));
  std::fflush(stdout);
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
