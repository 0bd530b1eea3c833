// The procedural meshes a renderer can show; composite models are trees of them.
#pragma once

#include <string_view>

namespace sky {

// Every mesh is centred on its local origin and sized by the renderer's full extents.
enum class MeshKind {
  Box,
  Cylinder,  // axis along local y
  Sphere,    // an ellipsoid when the extents differ
  Cone,      // base at -y, tip at +y
  Capsule,   // axis along local y, round ends of the cross-section's radius
  Quad,      // upright in x-y, facing -z (towards a camera that looks along +z)
  Plane,     // flat in x-z, facing +y: floors, strips, markings
  Triangle,  // flat in x-z, facing +y, its point at +z and its base along -z
  Diamond,   // flat in x-z, facing +y, corners at the middles of the box's four sides
};

std::string_view meshKindName(MeshKind kind);

}  // namespace sky
