/*
 * Hands ALSA's error lines to one callback shared by the whole process. routeAlsaErrors() swaps
 * the callback on each call but installs the handler only on the first; the handler formats a line
 * and passes it on.
 */
#include "backends/sdl/audio/AlsaErrors.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace sky {

namespace {

using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

std::mutex& routeMutex() {
  static std::mutex m;
  return m;
}

std::function<void(const std::string&)>& route() {
  static std::function<void(const std::string&)> r;
  return r;
}

// The callback runs with routeMutex() held, so it must not call routeAlsaErrors() itself. Text
// beyond 511 characters is cut off.
extern "C" void alsaError(const char* file, int line, const char* function, int /*err*/, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  const std::lock_guard<std::mutex> hold(routeMutex());
  if (route())
    route()(std::string("ALSA: ") + (file ? file : "") + ":" + std::to_string(line) + " " + (function ? function : "") +
            ": " + text);
}

}  // namespace

bool routeAlsaErrors(std::function<void(const std::string&)> debug) {
  {
    const std::lock_guard<std::mutex> hold(routeMutex());
    // Stored before the handler is installed, so that the first error already finds its route.
    route() = std::move(debug);
  }
  // Kept loaded for the program's life: the library keeps calling the handler.
  static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  // Tried once: later calls return this first result.
  static const bool routed = [] {
    if (!library) return false;
    const auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    return set && set(&alsaError) == 0;
  }();
  return routed;
}

}  // namespace sky
