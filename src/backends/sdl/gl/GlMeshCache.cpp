/*
 * Turns procedural meshes into GPU buffers: a lookup by kind and rounded size returns the stored
 * entry or builds, uploads and keeps a new one until the cache is destroyed, which needs the GL
 * context still current.
 */
#include "backends/sdl/gl/GlMeshCache.h"

#include <cmath>

#include "engine/render/MeshData.h"

namespace sky {

GlMeshCache::~GlMeshCache() {
  for (auto& [key, mesh] : meshes_) {
    glDeleteBuffers(2, mesh.buffers);
    glDeleteVertexArrays(1, &mesh.vao);
  }
}

const GlMeshCache::Mesh& GlMeshCache::get(MeshKind kind, const Vec3& size) {
  // Rounding lets sizes that differ only by float noise share one mesh: 0.5 and 0.50001 both give
  // 5000.
  auto q = [](float v) { return static_cast<int>(std::lround(v * 10000.0f)); };
  const Key key{static_cast<int>(kind), q(size.x), q(size.y), q(size.z)};
  if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;

  const MeshData data = MeshData::build(kind, size);
  Mesh mesh;
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(2, mesh.buffers);
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, mesh.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound at this point; drawing then needs
  // only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glBindVertexArray(0);
  mesh.indexCount = static_cast<GLsizei>(data.indices.size());
  // Map entries never move, so the reference stays valid while later meshes are added.
  return meshes_.emplace(key, mesh).first->second;
}

}  // namespace sky
