/*
 * Gathers vertices in CPU memory, then uploads and draws them as one triangle list. GL state is
 * read only at the flush, so callers must flush before changing program, texture or uniforms.
 */
#include "backends/sdl/gl/GlSpriteBatch.h"

#include <cstddef>

namespace sky {

GlSpriteBatch::GlSpriteBatch() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto attribute = [](GLuint index, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  // Indices and component counts must match the layout locations in kSpriteVertex.
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 4, offsetof(Vertex, colour));
  attribute(3, 2, offsetof(Vertex, shape));
  glBindVertexArray(0);
}

GlSpriteBatch::~GlSpriteBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlSpriteBatch::quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void GlSpriteBatch::flush() {
  if (vertices_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t bytes = vertices_.size() * sizeof(Vertex);
  if (bytes > capacity_) {
    // Doubling spares reallocations: 1000 bytes allocate 2000, so a later batch of 1500 reuses the
    // buffer.
    capacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  // Keeps the vector's memory, so the next batch refills it without allocating.
  vertices_.clear();
}

}  // namespace sky
