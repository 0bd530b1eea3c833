/*
 * Assembles a plane from primitive meshes. The skin index picks a row of proportions, which the
 * wing, tail and nose builders turn into child objects of the plane; the canopy and fuselage
 * follow. Locally, x runs along the wings, y is up and z points to the nose. Lengths stay in the
 * table's units until part() or a colour mark call multiplies them by the model scale, so a length
 * scaled earlier would grow twice. The caller's colour paints the body and the row's trim colour
 * the details.
 */
#include "skins/PlaneModel.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/ColourMark.h"
#include "platform/core/World.h"
#include "platform/render/Colour.h"
#include "platform/render/MeshRenderer.h"

namespace sky {

namespace {

enum class Wing { Straight, Swept, Delta, Biplane };
enum class Nose { Round, Propeller, Jet };

// One skin's shape and livery.
struct SkinShape {
  const char* name;
  float length;       // fuselage length
  float radius;       // fuselage radius
  Wing wing;
  float span;         // tip to tip
  float chord;        // wing depth
  Nose nose;
  bool engines;       // pods under the wings
  bool twinTail;
  std::uint32_t trim; // stripes, tips and tail
  bool darkCanopy;
};

// A row's position is its skin index, counted from 0, so skin 11 is Stunt; inserting or moving a
// row changes the look of the skins after it.
constexpr std::array<SkinShape, kSkinCount> kSkins{{
    {"Sparrow", 1.10f, 0.16f, Wing::Straight, 1.30f, 0.30f, Nose::Propeller, false, false, 0xFFFFFF, true},
    {"Comet", 1.25f, 0.15f, Wing::Swept, 1.20f, 0.32f, Nose::Jet, false, false, 0xFFFFFF, true},
    {"Dart", 1.30f, 0.14f, Wing::Delta, 1.00f, 0.70f, Nose::Jet, false, false, 0x2B2D42, true},
    {"Barnstormer", 1.00f, 0.17f, Wing::Biplane, 1.25f, 0.28f, Nose::Propeller, false, false, 0xFFF3D6, false},
    {"Liner", 1.35f, 0.19f, Wing::Swept, 1.40f, 0.30f, Nose::Round, true, false, 0xFFFFFF, false},
    {"Twin Otter", 1.15f, 0.17f, Wing::Straight, 1.45f, 0.26f, Nose::Round, true, true, 0xFFFFFF, true},
    {"Arrow", 1.40f, 0.13f, Wing::Delta, 0.90f, 0.80f, Nose::Jet, false, true, 0xFFFFFF, true},
    {"Bumblebee", 0.95f, 0.20f, Wing::Straight, 1.20f, 0.34f, Nose::Propeller, false, false, 0x2B2D42, true},
    {"Glider", 1.20f, 0.12f, Wing::Straight, 1.70f, 0.20f, Nose::Round, false, false, 0xFFFFFF, true},
    {"Falcon", 1.30f, 0.15f, Wing::Swept, 1.10f, 0.40f, Nose::Jet, false, true, 0x2B2D42, true},
    {"Pelican", 1.30f, 0.22f, Wing::Straight, 1.55f, 0.32f, Nose::Round, true, false, 0xFFF3D6, false},
    {"Stunt", 1.00f, 0.15f, Wing::Biplane, 1.10f, 0.26f, Nose::Propeller, false, false, 0xFFFFFF, true},
    {"Concorde", 1.50f, 0.12f, Wing::Delta, 0.95f, 0.85f, Nose::Jet, false, false, 0xFFFFFF, true},
    {"Mustang", 1.15f, 0.16f, Wing::Straight, 1.30f, 0.30f, Nose::Propeller, false, false, 0x2B2D42, true},
    {"Jumbo", 1.45f, 0.23f, Wing::Swept, 1.55f, 0.36f, Nose::Round, true, false, 0xFFFFFF, false},
    {"Swift", 1.25f, 0.14f, Wing::Swept, 1.00f, 0.36f, Nose::Jet, false, true, 0xFFF3D6, true},
    {"Seaplane", 1.10f, 0.17f, Wing::Straight, 1.40f, 0.28f, Nose::Propeller, true, false, 0xFFFFFF, false},
    {"Stealth", 1.10f, 0.14f, Wing::Delta, 1.30f, 0.75f, Nose::Jet, false, true, 0x2B2D42, true},
}};

// Scales red, green and blue only; alpha is carried over, so a shaded part stays as opaque as the
// body.
Vec4 shade(const Vec4& c, float k) { return Vec4(Vec3(c) * k, c.a); }

// Models are drawn at this size, large enough to read from the camera's height.
constexpr float kModelScale = 1.45f;

// The size goes to the mesh and the transform's scale is left alone, so a part hung under another
// is not scaled a second time. Its offset and angles are in the parent's frame and turn with it. A
// span of 1.30 becomes 1.885.
GameObject& part(World& w, GameObject& parent, const std::string& name, MeshKind mesh, Vec3 size, const Vec3& at,
                 const Vec4& colour, const Vec3& euler = Vec3(0.0f)) {
  GameObject& o = w.createObject(name, &parent);
  size *= kModelScale;
  o.transform().setLocalPosition(at * kModelScale);
  o.transform().setLocalEulerAngles(euler);
  auto& r = o.addComponent<MeshRenderer>(mesh, size, std::vector<Material>{Material::lit(name, colour, 0.45f)});
  // Shadows are chosen by name, so renaming one of these parts also stops its shadow. The smaller
  // parts and a biplane's upper wing cast none.
  r.setCastShadow(name == "Fuselage" || name == "Wings" || name == "Left wing" || name == "Right wing");
  return o;
}

// The colour's shape on top of a wing, kept square to the plane's nose whatever the wing's
// sweep (`sweep` degrees): a turned square would look like a diamond.
void wingMark(GameObject& wing, std::string_view colour, const char* name, float size, float x, float sweep) {
  // The mark is a child of the wing and inherits its turn, hence the opposite angle: a wing at -28
  // degrees gets a mark at 28. The height 0.026 is just above the wing's top face, at half of
  // 0.05, so the two surfaces do not coincide.
  addColourMark(wing, name, colour, size * kModelScale, Vec3(x, 0.026f, 0.0f) * kModelScale, -sweep);
}

void addWings(World& w, GameObject& plane, const SkinShape& s, const Vec4& body, const Vec4& trim,
              std::string_view mark) {
  const float y = -s.radius * 0.2f;
  switch (s.wing) {
    case Wing::Straight:
    case Wing::Biplane: {
      GameObject& wings = part(w, plane, "Wings", MeshKind::Box, {s.span, 0.05f, s.chord}, {0, y, 0.05f}, body);
      // Moving the centre in by half the tip's width keeps its outer edge at the wing's end: a
      // span of 1.30 puts the centre at -0.59 and the edge at -0.65. The extra 0.005 of thickness
      // lets the trim show over the wing.
      part(w, wings, "Left tip", MeshKind::Box, {0.12f, 0.055f, s.chord}, {-s.span * 0.5f + 0.06f, 0, 0}, trim);
      part(w, wings, "Right tip", MeshKind::Box, {0.12f, 0.055f, s.chord}, {s.span * 0.5f - 0.06f, 0, 0}, trim);
      // A biplane's upper wing hides the lower one from above, so its marks go on top.
      GameObject* marked = &wings;
      if (s.wing == Wing::Biplane) {
        marked = &part(w, plane, "Upper wing", MeshKind::Box, {s.span * 0.92f, 0.05f, s.chord},
                       {0, s.radius + 0.16f, 0.08f}, shade(body, 1.1f));
        part(w, plane, "Struts", MeshKind::Box, {s.span * 0.6f, 0.2f, 0.03f}, {0, s.radius * 0.5f + 0.04f, 0.08f},
             trim);
      }
      // The mark takes 80% of the wing's depth, up to 0.26: a chord of 0.20 gives 0.16, while 0.34
      // would give 0.272 and is held at 0.26.
      const float size = std::min(s.chord * 0.8f, 0.26f);
      wingMark(*marked, mark, "Left colour mark", size, -s.span * 0.27f, 0.0f);
      wingMark(*marked, mark, "Right colour mark", size, s.span * 0.27f, 0.0f);
      break;
    }
    case Wing::Swept: {
      const float half = s.span * 0.5f;
      // Each half is its own box, centred a quarter of the span out, and the opposite turns carry
      // both tips back toward the tail.
      GameObject& left = part(w, plane, "Left wing", MeshKind::Box, {half, 0.05f, s.chord}, {-half * 0.5f, y, -0.02f},
                              body, {0, -28, 0});
      GameObject& right = part(w, plane, "Right wing", MeshKind::Box, {half, 0.05f, s.chord},
                               {half * 0.5f, y, -0.02f}, body, {0, 28, 0});
      const float size = std::min(s.chord * 0.75f, 0.26f);
      wingMark(left, mark, "Left colour mark", size, 0.0f, -28.0f);
      wingMark(right, mark, "Right colour mark", size, 0.0f, 28.0f);
      break;
    }
    case Wing::Delta: {
      // Two slim triangles-by-boxes meeting at the nose; wide at the back.
      const float half = s.span * 0.5f;
      part(w, plane, "Left wing", MeshKind::Box, {half * 0.55f, 0.05f, s.chord}, {-half * 0.35f, y, -0.15f}, body,
           {0, -38, 0});
      part(w, plane, "Right wing", MeshKind::Box, {half * 0.55f, 0.05f, s.chord}, {half * 0.35f, y, -0.15f}, body,
           {0, 38, 0});
      // Slightly thicker than the wings, so the stripe stays visible where it crosses them.
      part(w, plane, "Delta stripe", MeshKind::Box, {0.12f, 0.056f, s.chord * 0.9f}, {0, y, -0.2f}, trim);
      // Out from the fuselage where the delta is widest, square to the nose.
      const float size = std::min(half * 0.5f, 0.24f);
      // The mark's inner edge clears the fuselage by a quarter of its size. Dart has half = 0.5,
      // so size is 0.24, x is 0.14 + 0.18 = 0.32 and the inner edge lies at 0.20. These marks hang
      // from the plane, not the turned wings, so they need no counter-turn.
      const float x = s.radius + size * 0.75f, z = -0.06f - s.chord * 0.12f;
      for (float side : {-1.0f, 1.0f})
        addColourMark(plane, side < 0 ? "Left colour mark" : "Right colour mark", mark, size * kModelScale,
                      Vec3(side * x, y + 0.026f, z) * kModelScale);
      break;
    }
  }
  if (s.engines) {
    // Pods sit 26% of the span out on each side. A cylinder stands along y, so the 90 degree turn
    // lays it along the fuselage, its top just touching into the wing's underside.
    const float x = s.span * 0.26f;
    for (float side : {-1.0f, 1.0f})
      part(w, plane, side < 0 ? "Left engine" : "Right engine", MeshKind::Cylinder, {0.14f, 0.34f, 0.14f},
           {side * x, y - 0.09f, 0.1f}, shade(body, 0.75f), {90, 0, 0});
  }
}

void addTail(World& w, GameObject& plane, const SkinShape& s, const Vec4& body, const Vec4& trim) {
  // Short of the fuselage's rear end, which is at half the length, so the tail parts overlap the
  // body.
  const float z = -s.length * 0.44f;
  part(w, plane, "Tailplane", MeshKind::Box, {s.span * 0.42f, 0.04f, 0.18f}, {0, 0.02f, z}, body);
  if (s.twinTail) {
    // The fins stand at 17% of the span, inside the tailplane's ends at 21%.
    for (float side : {-1.0f, 1.0f})
      part(w, plane, side < 0 ? "Left fin" : "Right fin", MeshKind::Box, {0.035f, 0.26f, 0.2f},
           {side * s.span * 0.17f, 0.14f, z}, trim);
  } else {
    // The height follows the radius, so the fin rises 0.25 above the hull's radius on thin and
    // thick planes alike.
    part(w, plane, "Fin", MeshKind::Box, {0.04f, 0.3f, 0.22f}, {0, s.radius + 0.1f, z}, trim);
  }
}

void addNose(World& w, GameObject& plane, const SkinShape& s, const Vec4& trim) {
  // The fuselage's front end. The cones placed from here are turned 90 degrees about x to point
  // forward instead of up.
  const float z = s.length * 0.5f;
  switch (s.nose) {
    case Nose::Propeller:
      part(w, plane, "Spinner", MeshKind::Cone, {0.12f, 0.14f, 0.12f}, {0, 0, z + 0.02f}, trim, {90, 0, 0});
      part(w, plane, "Propeller", MeshKind::Box, {0.6f, 0.05f, 0.02f}, {0, 0, z + 0.06f}, hexColour(0x3A3A48));
      break;
    case Nose::Jet:
      part(w, plane, "Nose cone", MeshKind::Cone, {s.radius * 1.6f, 0.3f, s.radius * 1.6f}, {0, 0, z + 0.08f}, trim,
           {90, 0, 0});
      break;
    // Nothing to add: the fuselage capsule's own rounded end is the nose.
    case Nose::Round:
      break;
  }
}

}  // namespace

void buildPlaneModel(World& w, GameObject& plane, int skin, const Vec4& colour, std::string_view mark) {
  // The modulo keeps the lookup inside the table: an index past the end wraps to the start. A
  // negative one becomes a large unsigned value first, so it still finds a row, though not one
  // counted back from the end.
  const SkinShape& s = kSkins[static_cast<std::size_t>(skin) % kSkins.size()];
  const Vec4 trim = hexColour(s.trim);
  addWings(w, plane, s, colour, trim, mark);
  addTail(w, plane, s, colour, trim);
  addNose(w, plane, s, trim);
  // The sphere reaches from the centreline to 1.1 times the radius, so only its top shows above
  // the hull.
  part(w, plane, "Canopy", MeshKind::Sphere, {s.radius * 1.3f, s.radius * 1.1f, s.length * 0.28f},
       {0, s.radius * 0.55f, s.length * 0.16f}, s.darkCanopy ? hexColour(0x24344D) : hexColour(0xBFE6FF));
  GameObject& body = part(w, plane, "Fuselage", MeshKind::Capsule, {s.radius * 2.0f, s.length, s.radius * 2.0f},
                          {0, 0, 0}, colour, {90, 0, 0});
  // As a child of the turned fuselage, the stripe has its local y along the plane, so the negative
  // offset moves it toward the tail. It is slightly wider than the hull, or it would be hidden
  // inside.
  part(w, body, "Stripe", MeshKind::Cylinder, {s.radius * 2.05f, 0.08f, s.radius * 2.05f}, {0, -s.length * 0.18f, 0},
       trim);
}

// The skin, colour and mark are read once here; changing them afterwards does not rebuild the
// model.
void PlaneModelOnShow::awake() { buildPlaneModel(world(), gameObject(), skin_, colour_, mark_); }

}  // namespace sky
