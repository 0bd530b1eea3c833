// Triangles of one procedural mesh, built on the CPU at the size a renderer asks for.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/MeshKind.h"

namespace sky {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit length; smooth on curved surfaces, flat on faces and caps
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside

  // Builds `kind` with full extents `size`, centred on the origin; `segments` around curved axes.
  static MeshData build(MeshKind kind, const Vec3& size, int segments = 32);
};

}  // namespace sky
