/*
 * Keeps the material slots that paint a mesh and derives its box and matrix from the stored size
 * and centre. The matrix leaves the size out, so the vertices must already be built at it.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"

namespace sky {

MeshRenderer::MeshRenderer(MeshKind mesh, const Vec3& size, std::vector<Material> materials)
    : mesh_(mesh), size_(size), materials_(std::move(materials)) {}

// A negative slot turns into a huge index, so at() throws for it too.
const Material& MeshRenderer::material(int slot) const { return materials_.at(static_cast<std::size_t>(slot)); }

Material& MeshRenderer::material(int slot) { return materials_.at(static_cast<std::size_t>(slot)); }

void MeshRenderer::setMaterial(int slot, const Material& material) {
  if (slot < 0) return;
  const auto index = static_cast<std::size_t>(slot);
  if (index >= materials_.size()) materials_.resize(index + 1);
  materials_[index] = material;
}

int MeshRenderer::firstVisibleSlot() const {
  // Searches from the end, as later slots paint over earlier ones: alphas 1, 1, 0.5 give slot 1.
  for (int slot = materialCount() - 1; slot > 0; --slot)
    if (materials_[static_cast<std::size_t>(slot)].colour.w >= 1.0f) return slot;
  return 0;
}

Bounds MeshRenderer::localBounds() const {
  Vec3 half = 0.5f * glm::abs(size_);
  if (mesh_ == MeshKind::Plane || mesh_ == MeshKind::Triangle || mesh_ == MeshKind::Diamond) half.y = 0.0f;
  if (mesh_ == MeshKind::Quad) half.z = 0.0f;
  return {centre_, half};
}

Mat4 MeshRenderer::meshToWorld() const { return glm::translate(transform().localToWorld(), centre_); }

}  // namespace sky
