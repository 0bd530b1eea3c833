// The GL the renderer speaks, chosen here and nowhere else: OpenGL 3.3 core through libepoxy
// on the desktop, WebGL 2 (OpenGL ES 3.0) in the browser build. Shaders are written once in
// GLSL 3.30; `shaderSource` puts the dialect's own first lines in front of their bodies.
#pragma once

#include <string>

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace sky::glapi {

#ifdef __EMSCRIPTEN__
inline constexpr int kMajorVersion = 3, kMinorVersion = 0;
inline constexpr bool kEmbedded = true;  // an ES context; no program binaries in WebGL
inline constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
// The page's compositor queues frames itself, and WebGL allows no waiting on a fence
// (MAX_CLIENT_WAIT_TIMEOUT_WEBGL is 0): the renderer does not hold frames back there.
inline constexpr bool kHoldsQueuedFrames = false;
// The page's context is made as WebGL 2 or not at all.
inline bool versionEnough() { return true; }
#else
inline constexpr int kMajorVersion = 3, kMinorVersion = 3;
inline constexpr bool kEmbedded = false;
inline constexpr const char* kPreamble = "#version 330 core\n";
inline constexpr bool kHoldsQueuedFrames = true;
inline bool versionEnough() { return epoxy_gl_version() >= 33; }
#endif

// `source` (starting "#version 330 core") with the context's own version line and precisions.
inline std::string shaderSource(const char* source) {
  std::string text(source);
  if (text.rfind("#version", 0) == 0) text.erase(0, text.find('\n') + 1);
  return kPreamble + text;
}

}  // namespace sky::glapi
