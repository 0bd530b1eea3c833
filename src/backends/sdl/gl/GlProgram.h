// One linked GLSL program and its uniforms by name.
#pragma once

#include "backends/sdl/gl/GlApi.h"

#include <string>
#include <unordered_map>

#include "engine/base/Math.h"

namespace sky {

class GlProgramCache;

class GlProgram {
 public:
  // Loads the program from `cache` when it holds it; otherwise compiles and links (and
  // keeps the result there). Throws std::runtime_error with the driver's log when it fails.
  GlProgram(const char* vertexSource, const char* fragmentSource, GlProgramCache* cache = nullptr);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void use() const { glUseProgram(id_); }
  void set(const char* name, int value);
  void set(const char* name, float value);
  void set(const char* name, const Vec3& value);
  void set(const char* name, const Vec4& value);
  void set(const char* name, const glm::mat3& value);
  void set(const char* name, const Mat4& value);

 private:
  // A uniform's place and the value last given to it, which the program keeps: setting the
  // same value again makes no GL call.
  struct Slot {
    GLint at = -1;
    int size = 0;  // bytes of `value` held; 0: none yet
    unsigned char value[64] = {};
  };
  // The slot of `name` when `value` differs from what it holds (now holding it), else null.
  Slot* changed(const char* name, const void* value, int size);
  GLuint id_ = 0;
  std::unordered_map<std::string, Slot> slots_;
};

}  // namespace sky
