// Linked GL programs kept on disk between runs (the driver's own program binaries), so a
// later start loads them instead of compiling GLSL: on Mesa's software GL the first compile
// of a run costs several milliseconds before anything can be drawn.
#pragma once

#include "backends/sdl/gl/GlApi.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace sky {

class GlProgramCache {
 public:
  // Binaries live in `folder` (made when first needed); an empty folder keeps nothing.
  explicit GlProgramCache(std::filesystem::path folder);

  // A program loaded from the binary kept for these sources on this driver, or 0 when there
  // is none or the driver refuses it (a new driver version, a damaged file).
  GLuint load(const char* vertexSource, const char* fragmentSource);
  // Keeps the binary of `program`, linked from these sources, for the next run. Failing to
  // write (a read-only folder) only means the next run compiles again.
  void store(GLuint program, const char* vertexSource, const char* fragmentSource);

  int loaded() const { return loaded_; }
  int stored() const { return stored_; }

 private:
  std::filesystem::path fileFor(const char* vertexSource, const char* fragmentSource) const;

  std::filesystem::path folder_;
  std::string driver_;  // renderer and version: a binary only suits the driver that made it
  int loaded_ = 0;
  int stored_ = 0;
};

}  // namespace sky
