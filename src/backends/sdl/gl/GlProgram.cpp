/*
 * Builds a GLSL program and feeds its uniforms with few GL calls. Construction tries the disk
 * cache first, compiles on a miss and offers the linked result back to the cache. Each setter goes
 * through one shared comparison against the last bytes given for that name. An upload goes to
 * whichever program is current, so use() must come before the setters.
 */
#include "backends/sdl/gl/GlProgram.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include "backends/sdl/gl/GlProgramCache.h"

namespace sky {

namespace {

GLuint compile(GLenum kind, const char* body) {
  const GLuint shader = glCreateShader(kind);
  const std::string text = glapi::shaderSource(body);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, GlProgramCache* cache) {
  if (cache && (id_ = cache->load(vertexSource, fragmentSource)) != 0) return;
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = 0;
  // The vertex shader already exists here and would leak if the fragment shader threw.
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  // The hint takes effect at the next link, so it must be set before linking for store to read a
  // binary back.
  if (cache) glProgramParameteri(id_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // A constructor that throws runs no destructor, so the program is deleted here.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
  if (cache) cache->store(id_, vertexSource, fragmentSource);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GlProgram::Slot* GlProgram::changed(const char* name, const void* value, int size) {
  auto it = slots_.find(name);
  // A name without an active uniform gets location -1, which is remembered too, so it is looked up
  // just once.
  if (it == slots_.end()) it = slots_.emplace(name, Slot{glGetUniformLocation(id_, name)}).first;
  Slot& slot = it->second;
  if (slot.at < 0) return nullptr;
  // A fresh slot has size 0, so a first value is uploaded even when it is all zeros. The largest
  // value, a Mat4 of 16 floats, exactly fills the 64 bytes.
  if (slot.size == size && std::memcmp(slot.value, value, static_cast<std::size_t>(size)) == 0) return nullptr;
  slot.size = size;
  std::memcpy(slot.value, value, static_cast<std::size_t>(size));
  return &slot;
}

void GlProgram::set(const char* name, int value) {
  if (const Slot* s = changed(name, &value, sizeof value)) glUniform1i(s->at, value);
}
void GlProgram::set(const char* name, float value) {
  if (const Slot* s = changed(name, &value, sizeof value)) glUniform1f(s->at, value);
}
void GlProgram::set(const char* name, const Vec3& value) {
  if (const Slot* s = changed(name, glm::value_ptr(value), sizeof value)) glUniform3fv(s->at, 1, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const Vec4& value) {
  if (const Slot* s = changed(name, glm::value_ptr(value), sizeof value)) glUniform4fv(s->at, 1, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const glm::mat3& value) {
  if (const Slot* s = changed(name, glm::value_ptr(value), sizeof value))
    glUniformMatrix3fv(s->at, 1, GL_FALSE, glm::value_ptr(value));
}
void GlProgram::set(const char* name, const Mat4& value) {
  if (const Slot* s = changed(name, glm::value_ptr(value), sizeof value))
    glUniformMatrix4fv(s->at, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace sky
