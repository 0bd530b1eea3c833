// Vertex buffers of the procedural meshes, built once for each kind and size in use.
#pragma once

#include "backends/sdl/gl/GlApi.h"

#include <map>
#include <tuple>

#include "engine/base/Math.h"
#include "engine/render/MeshKind.h"

namespace sky {

class GlMeshCache {
 public:
  struct Mesh {
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei indexCount = 0;
  };

  GlMeshCache() = default;
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;
  ~GlMeshCache();

  // The mesh of `kind` at `size`, built on first use.
  const Mesh& get(MeshKind kind, const Vec3& size);
  std::size_t size() const { return meshes_.size(); }

 private:
  using Key = std::tuple<int, int, int, int>;  // kind, size in tenths of a millimetre
  std::map<Key, Mesh> meshes_;
};

}  // namespace sky
