// The procedural meshes: each fills exactly the extents it is given, and every triangle
// faces outwards with unit normals, so lighting and culling come out right.
#include <gtest/gtest.h>

#include "engine/render/MeshData.h"

namespace sky {
namespace {

struct Extents {
  // Starts inside out, so the first vertex replaces both ends. With no vertices, max - min stays
  // near -2e9 and fails the size check on each axis.
  Vec3 min{1e9f}, max{-1e9f};
};

// Walks the vertex list and not the indices, so a vertex that no triangle uses still stretches the
// box.
Extents extentsOf(const MeshData& m) {
  Extents e;
  for (const MeshVertex& v : m.vertices) {
    e.min = glm::min(e.min, v.position);
    e.max = glm::max(e.max, v.position);
  }
  return e;
}

TEST(MeshData, EveryKindFillsItsSize) {
  // Three different lengths, so a builder that swaps two axes gives a wrong extent.
  const Vec3 size{1.2f, 2.0f, 0.8f};
  struct Case {
    MeshKind kind;
    // The flat kinds have 0 along the axis they have no thickness in, whatever size asks for
    // there: Plane ignores the 2.0 in y, Quad the 0.8 in z.
    Vec3 expected;
  } cases[] = {
      {MeshKind::Box, size},           {MeshKind::Sphere, size},
      {MeshKind::Cylinder, size},      {MeshKind::Cone, size},
      {MeshKind::Capsule, size},       {MeshKind::Plane, {1.2f, 0.0f, 0.8f}},
      {MeshKind::Quad, {1.2f, 2.0f, 0.0f}},
      {MeshKind::Triangle, {1.2f, 0.0f, 0.8f}}, {MeshKind::Diamond, {1.2f, 0.0f, 0.8f}},
  };
  for (const Case& c : cases) {
    const MeshData m = MeshData::build(c.kind, size);
    const Extents e = extentsOf(m);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(e.max[axis] - e.min[axis], c.expected[axis], 1e-4f) << meshKindName(c.kind) << " axis " << axis;
      // max + min is twice the centre, so a mesh centred on the origin gives 0 on each axis.
      EXPECT_NEAR(e.max[axis] + e.min[axis], 0.0f, 1e-4f) << meshKindName(c.kind) << " is centred";
    }
  }
}

TEST(MeshData, TrianglesAndNormalsFaceOutwards) {
  for (MeshKind kind : {MeshKind::Box, MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Cone, MeshKind::Capsule}) {
    const MeshData m = MeshData::build(kind, {1.0f, 3.0f, 1.0f}, 16);
    // Fatal on failure, because the loop reads i + 1 and i + 2 without a check of its own.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    int faces = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const MeshVertex& a = m.vertices[m.indices[i]];
      const MeshVertex& b = m.vertices[m.indices[i + 1]];
      const MeshVertex& c = m.vertices[m.indices[i + 2]];
      // The winding sets this vector's direction and twice the triangle's area its length. For
      // (1,0,0), (0,1,0), (0,0,1) it is (1,1,1), and its dot with the middle (1/3,1/3,1/3) is 1,
      // so the triangle faces outwards.
      const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(face) < 1e-7f) continue;  // the collapsed triangles at a pole
      ++faces;
      // Closed convex shapes round the origin: outwards is away from the middle.
      const Vec3 middle = (a.position + b.position + c.position) / 3.0f;
      EXPECT_GT(glm::dot(face, middle), 0.0f) << meshKindName(kind) << " triangle " << i / 3;
      EXPECT_GT(glm::dot(a.normal, middle), 0.0f) << meshKindName(kind) << " normal " << i / 3;
      EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
    }
    // Without this, a mesh that is empty or wholly collapsed would pass, as the checks above would
    // never run. A box with two triangles a side has 12.
    EXPECT_GT(faces, 10) << meshKindName(kind);
  }
}

TEST(MeshData, FlatPiecesFaceTheirDocumentedWay) {
  for (MeshKind kind : {MeshKind::Plane, MeshKind::Triangle, MeshKind::Diamond}) {
    const MeshData m = MeshData::build(kind, {4, 0, 4});
    for (const MeshVertex& v : m.vertices) EXPECT_EQ(v.normal, kUp) << meshKindName(kind);
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
      const Vec3 a = m.vertices[m.indices[i]].position;
      // A positive y means the corners run counter-clockwise seen from above, in agreement with
      // the kUp normals.
      const Vec3 up = glm::cross(m.vertices[m.indices[i + 1]].position - a, m.vertices[m.indices[i + 2]].position - a);
      EXPECT_GT(up.y, 0.0f) << meshKindName(kind) << " triangle " << i / 3;
    }
  }
  // The triangle points at +z: its one vertex there, two along the base.
  int atPoint = 0;
  // A depth of 4 centred on the origin puts the point at z = 2, so 1.9 picks it out with room for
  // rounding; each true comparison adds 1.
  for (const MeshVertex& v : MeshData::build(MeshKind::Triangle, {4, 0, 4}).vertices) atPoint += v.position.z > 1.9f;
  EXPECT_EQ(atPoint, 1);
  const MeshData quad = MeshData::build(MeshKind::Quad, {1, 1, 0});
  for (const MeshVertex& v : quad.vertices) EXPECT_EQ(v.normal, -kForward);
  const Vec3 face = glm::cross(quad.vertices[quad.indices[1]].position - quad.vertices[quad.indices[0]].position,
                               quad.vertices[quad.indices[2]].position - quad.vertices[quad.indices[0]].position);
  EXPECT_LT(face.z, 0.0f);
}

}  // namespace
}  // namespace sky
