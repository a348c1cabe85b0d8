// Preloaded into a program, this ends it as soon as its first picture has gone to the window.
#include <dlfcn.h>
#include <unistd.h>

extern "C" int SDL_UpdateWindowSurface(void* window) {
  const auto real = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"));
  _exit(real(window));
}
