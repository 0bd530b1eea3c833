// The yardstick for the program's start: a plain SDL2 window with a GL 3.3 context (no
// multisampling; `--samples N` asks for N), cleared and presented once, then one line on
// stderr as the program writes its own.
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "backends/sdl/SdlWindow.h"

int main(int argc, char** argv) {
  sky::SdlWindow::Settings settings;
  settings.msaaSamples = 0;
  if (argc == 3 && std::string(argv[1]) == "--samples") settings.msaaSamples = std::atoi(argv[2]);
  std::string error;
  auto window = sky::SdlWindow::open(settings, error);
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
