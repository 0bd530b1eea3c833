// Flat triangles gathered on the CPU and drawn in one call: line ribbons, ground shadows,
// particles and the interface all go through it.
#pragma once

#include "backends/sdl/gl/GlApi.h"

#include <vector>

#include "engine/base/Math.h"

namespace sky {

class GlSpriteBatch {
 public:
  enum Shape : int { Solid = 0, SoftDisc = 1, Textured = 2 };

  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Vec4 colour;  // straight RGBA; the shader premultiplies
    Vec2 shape;   // x: Shape, y: edge softness of a disc
  };

  GlSpriteBatch();
  GlSpriteBatch(const GlSpriteBatch&) = delete;
  GlSpriteBatch& operator=(const GlSpriteBatch&) = delete;
  ~GlSpriteBatch();

  void add(const Vertex& v) { vertices_.push_back(v); }
  // Two triangles a-b-c, a-c-d.
  void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  bool empty() const { return vertices_.empty(); }
  std::size_t vertexCount() const { return vertices_.size(); }
  // Draws what was gathered with the bound program and texture, then starts afresh.
  void flush();

 private:
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace sky
