/*
 * Builds the vertex and index lists of one mesh kind around the origin, working in half extents.
 * MeshData::build() clamps its input and hands one Builder to the shape's function, which appends
 * vertices before the triangles that name them by index. Every triangle passes through
 * Builder::triangle(), which settles the winding from the normals, so shape code may list corners
 * in either direction but must give outward normals. The rings that band() joins repeat their
 * first vertex at the end, while caps have vertices of their own, which keeps the rim a hard edge.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sky {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

struct Builder {
  MeshData mesh;

  // Normals may come in at any length but zero, since they are scaled to unit here.
  std::uint32_t vertex(const Vec3& p, const Vec3& n) {
    mesh.vertices.push_back({p, glm::normalize(n)});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
  }
  // Adds a triangle and turns it to face the way its vertex normals point.
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // A triangle without area has a zero cross product and keeps its order, as at the top pole of
    // a round body.
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A flat face through four corners given in order around it.
  void face(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& n) {
    // C++ leaves the order of these four calls open, so vertex numbers can vary, but each index
    // still belongs to its own corner.
    quad(vertex(a, n), vertex(b, n), vertex(c, n), vertex(d, n));
  }
  // A flat elliptical disc at height y facing up (+1) or down (-1).
  void cap(float rx, float rz, float y, float facing, int segments) {
    const Vec3 n{0.0f, facing, 0.0f};
    const std::uint32_t centre = vertex({0.0f, y, 0.0f}, n);
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < segments; ++i) {
      const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
      vertex({rx * std::cos(a), y, rz * std::sin(a)}, n);
    }
    // A fan from the centre; the remainder joins the last rim point to the first, 31 to 0 with 32
    // segments.
    for (int i = 0; i < segments; ++i)
      triangle(centre, first + static_cast<std::uint32_t>(i),
               first + static_cast<std::uint32_t>((i + 1) % segments));
  }
  // Joins ring `a` and ring `b` (each segments + 1 vertices, the seam doubled) with quads.
  void band(std::uint32_t a, std::uint32_t b, int segments) {
    for (int i = 0; i < segments; ++i) {
      const auto u = static_cast<std::uint32_t>(i);
      quad(a + u, a + u + 1, b + u + 1, b + u);
    }
  }
};

void box(Builder& m, const Vec3& h) {
  const float x = h.x, y = h.y, z = h.z;
  m.face({x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}, kRight);
  m.face({-x, -y, -z}, {-x, -y, z}, {-x, y, z}, {-x, y, -z}, -kRight);
  m.face({-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}, kUp);
  m.face({-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}, -kUp);
  m.face({-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}, kForward);
  m.face({-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}, -kForward);
}

// Latitude rings from the top pole to the bottom one; the upper half is lifted by `lift`
// and the lower half lowered by it, which turns a sphere into a capsule.
void roundBody(Builder& m, const Vec3& r, float lift, int segments) {
  // Steps from pole to equator: 32 segments give 8, so a sphere has 17 rings and a capsule 18.
  const int half = std::max(segments / 4, 2);
  const int rings = 2 * half + (lift > 0.0f ? 1 : 0);
  std::uint32_t previous = 0;
  for (int ring = 0; ring <= rings; ++ring) {
    const bool upper = ring <= half;
    // A capsule's extra ring repeats the equator: with `half` at 8, rings 8 and 9 both get step 8,
    // one at +lift and one at -lift, and the band between them is the straight side.
    const int latitudeStep = upper ? ring : ring - (rings - 2 * half);
    const float phi = std::numbers::pi_v<float> * static_cast<float>(latitudeStep) / static_cast<float>(2 * half);
    const float centreY = lift > 0.0f ? (upper ? lift : -lift) : 0.0f;
    const std::uint32_t first = static_cast<std::uint32_t>(m.mesh.vertices.size());
    for (int i = 0; i <= segments; ++i) {
      const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
      const Vec3 unit{std::sin(phi) * std::cos(a), std::cos(phi), std::sin(phi) * std::sin(a)};
      const Vec3 p = unit * r;
      // Gradient of the ellipsoid: the true normal when the radii differ.
      const Vec3 n = r.x > 0 && r.y > 0 && r.z > 0 ? p / (r * r) : unit;
      m.vertex(p + Vec3(0.0f, centreY, 0.0f), glm::length(n) > 1e-6f ? n : unit);
    }
    if (ring > 0) m.band(previous, first, segments);
    previous = first;
  }
}

void cylinder(Builder& m, const Vec3& h, int segments) {
  const std::uint32_t bottom = static_cast<std::uint32_t>(m.mesh.vertices.size());
  for (int level = 0; level < 2; ++level) {
    const float y = level == 0 ? -h.y : h.y;
    for (int i = 0; i <= segments; ++i) {
      const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
      const Vec3 p{h.x * std::cos(a), y, h.z * std::sin(a)};
      // The gradient of the ellipse: with radii 2 and 1, the normal at 45 degrees is (0.35, 0,
      // 0.71) before scaling, leaning towards the flatter side.
      m.vertex(p, {p.x / (h.x * h.x), 0.0f, p.z / (h.z * h.z)});
    }
  }
  m.band(bottom, bottom + static_cast<std::uint32_t>(segments + 1), segments);
  m.cap(h.x, h.z, h.y, 1.0f, segments);
  m.cap(h.x, h.z, -h.y, -1.0f, segments);
}

void cone(Builder& m, const Vec3& h, int segments) {
  const float height = 2.0f * h.y;
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = kTau * static_cast<float>(i + 1) / static_cast<float>(segments);
    const float mid = 0.5f * (a0 + a1);
    // The gradient of the slanted side: radius 1 and height 2 give 1 outward for 0.5 up.
    auto normal = [&](float a) { return Vec3(std::cos(a) / h.x, 1.0f / height, std::sin(a) / h.z); };
    const std::uint32_t p0 = m.vertex({h.x * std::cos(a0), -h.y, h.z * std::sin(a0)}, normal(a0));
    const std::uint32_t p1 = m.vertex({h.x * std::cos(a1), -h.y, h.z * std::sin(a1)}, normal(a1));
    // The tip has no single normal, so each side gets its own tip vertex with the normal of its
    // middle.
    const std::uint32_t tip = m.vertex({0.0f, h.y, 0.0f}, normal(mid));
    m.triangle(p0, p1, tip);
  }
  m.cap(h.x, h.z, -h.y, -1.0f, segments);
}

}  // namespace

MeshData MeshData::build(MeshKind kind, const Vec3& size, int segments) {
  segments = std::max(segments, 4);
  const Vec3 h = glm::max(size * 0.5f, Vec3(0.0f));
  Builder m;
  switch (kind) {
    case MeshKind::Box: box(m, h); break;
    case MeshKind::Sphere: roundBody(m, h, 0.0f, segments); break;
    case MeshKind::Capsule: {
      // The ends are never taller than half the height. Size (1, 2, 1) gives radius 0.5 and lift
      // 0.5; size (2, 1, 2) gives radius 0.5 and lift 0, a plain ellipsoid.
      const float radius = std::min(std::max(h.x, h.z), h.y);
      roundBody(m, {h.x, radius, h.z}, h.y - radius, segments);
      break;
    }
    case MeshKind::Cylinder: cylinder(m, h, segments); break;
    case MeshKind::Cone: cone(m, h, segments); break;
    case MeshKind::Plane: m.face({-h.x, 0, -h.z}, {-h.x, 0, h.z}, {h.x, 0, h.z}, {h.x, 0, -h.z}, kUp); break;
    case MeshKind::Triangle:
      m.triangle(m.vertex({0, 0, h.z}, kUp), m.vertex({-h.x, 0, -h.z}, kUp), m.vertex({h.x, 0, -h.z}, kUp));
      break;
    case MeshKind::Diamond: m.face({0, 0, -h.z}, {-h.x, 0, 0}, {0, 0, h.z}, {h.x, 0, 0}, kUp); break;
    case MeshKind::Quad: m.face({-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}, -kForward); break;
  }
  // A member of a local is not moved by itself on return; without the move both vectors would be
  // copied.
  return std::move(m.mesh);
}

}  // namespace sky
