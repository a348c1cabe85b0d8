// The least that a program can do to show a picture with SDL, to measure the game's start against.
#include <SDL.h>
#include <unistd.h>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 960, 0);
  SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 1);
  SDL_UpdateWindowSurface(window);
  _exit(0);
}
