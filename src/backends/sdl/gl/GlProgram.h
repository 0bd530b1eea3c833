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
  GLint location(const char* name);
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace sky
