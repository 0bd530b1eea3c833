// Shows one procedural mesh at its object's pose, painted with its material slots.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/BoundsProvider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"

namespace sky {

class MeshRenderer : public Component, public BoundsProvider {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshKind mesh, const Vec3& size, std::vector<Material> materials);

  MeshKind mesh() const { return mesh_; }
  void setMesh(MeshKind mesh) { mesh_ = mesh; }
  // Full extents in the object's local units.
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& size) { size_ = size; }
  // Where the mesh's middle sits in the object's local space.
  const Vec3& centre() const { return centre_; }
  void setCentre(const Vec3& centre) { centre_ = centre; }

  // Material slots. The mesh is one surface painted with every slot in order, so what
  // shows is the last opaque slot and any translucent slots after it.
  const std::vector<Material>& materials() const { return materials_; }
  void setMaterials(std::vector<Material> materials) { materials_ = std::move(materials); }
  int materialCount() const { return static_cast<int>(materials_.size()); }
  // The material in `slot`; throws std::out_of_range for a slot it does not have.
  const Material& material(int slot = 0) const;
  Material& material(int slot = 0);
  // Copies every property of `material` into `slot`, adding default slots up to it if needed.
  void setMaterial(int slot, const Material& material);
  // The first slot that shows on screen (see above); 0 when there are none.
  int firstVisibleSlot() const;

  // Draws a soft shadow on the ground below it, darker the lower it flies.
  bool castShadow() const { return castShadow_; }
  void setCastShadow(bool on) { castShadow_ = on; }

  // Local-to-world matrix of the mesh: the object's pose with the centre offset applied.
  Mat4 meshToWorld() const;
  // The mesh's box in its object's local space (the default size of a collider added later).
  Bounds localBounds() const override;

 private:
  MeshKind mesh_ = MeshKind::Box;
  Vec3 size_{1.0f};
  Vec3 centre_{0.0f};
  std::vector<Material> materials_{Material{}};
  bool castShadow_ = false;
};

}  // namespace sky
