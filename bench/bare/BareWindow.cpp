// The yardstick for the program's start: the game's kind of SDL2 window and GL context,
// cleared and presented once, then one line on stderr as the program writes its own.
#include <epoxy/gl.h>

#include <cstdio>
#include <string>

#include "backends/sdl/SdlWindow.h"

int main() {
  std::string error;
  auto window = sky::SdlWindow::open(sky::SdlWindow::Settings{}, error);
  if (!window) {
    std::fprintf(stderr, "bare window: %s\n", error.c_str());
    return 1;
  }
  glClearColor(0.5f, 0.8f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  window->present();
  glFinish();
  std::fprintf(stderr, "bare window: first frame on screen\n");
  std::fflush(stderr);
  std::getchar();  // stays open until the benchmark is done with it
  return 0;
}
