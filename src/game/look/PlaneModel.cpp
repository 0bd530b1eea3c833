#include "game/look/PlaneModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Colour.h"
#include "engine/render/MeshRenderer.h"
#include "game/look/ColourMark.h"

namespace sky {

namespace {

using Wing = PlaneLook::Wing;
using Tail = PlaneLook::Tail;
using Nose = PlaneLook::Nose;
using Livery = PlaneLook::Livery;

// Models are drawn at this size, large enough to read from the camera's height.
constexpr float kModelScale = 1.45f;
// A plane of length 1 in its look, before kModelScale; spans are in this length too.
constexpr float kUsualLength = 1.2f;
constexpr float kWingThickness = 0.05f;
constexpr float kPaint = 0.012f;     // thickness of a painted piece of the livery
constexpr float kMarkLift = 0.034f;  // the colour marks lie over the wing and its livery
constexpr float kMarkClear = 0.75f;  // of a mark's size: kept free of livery round its middle
constexpr float kSweep = 28.0f;      // degrees a swept wing leans back
constexpr float kForwardSweep = 22.0f;
constexpr Vec4 kPod = hexColour(0xE8EEF5);
constexpr Vec4 kBlade = hexColour(0x3A3A48);
constexpr Vec4 kIntake = hexColour(0x2B2D42);
constexpr Vec4 kGlass = hexColour(0x9ED8F5);

Vec4 shade(const Vec4& c, float k) { return Vec4(glm::min(Vec3(c) * k, Vec3(1.0f)), c.a); }

GameObject& part(World& w, GameObject& parent, const std::string& name, MeshKind mesh, Vec3 size, const Vec3& at,
                 const Vec4& colour, const Vec3& euler = Vec3(0.0f)) {
  GameObject& o = w.createObject(name, &parent);
  size *= kModelScale;
  o.transform().setLocalPosition(at * kModelScale);
  o.transform().setLocalEulerAngles(euler);
  auto& r = o.addComponent<MeshRenderer>(mesh, size, std::vector<Material>{Material::lit(name, colour, 0.45f)});
  r.setCastShadow(name == "Fuselage" || name == "Wings" || name == "Upper wing" || name == "Left wing" ||
                  name == "Right wing");
  return o;
}

// One side of a wing, for what is painted on it. `t` runs from the centre line (0) to the tip
// (1), `u` across the wing from the trailing edge (-0.5) to the leading edge (0.5).
struct Panel {
  GameObject* host = nullptr;  // the part it is painted on
  float side = 1.0f;           // -1 left, 1 right
  float halfSpan = 0.5f;
  float yaw = 0.0f;            // degrees the host is turned about the vertical
  bool round = false;          // an elliptic wing: painted pieces are ovals
  bool flat = false;           // a delta: one flat face, no thickness
  std::function<Vec3(float t, float u)> at;  // host-local point on the top surface
  std::function<float(float t)> chord;       // depth of the wing at `t`
};

// The part of a panel's span (in `t`) that a colour mark covers.
struct MarkSpan {
  GameObject* host;
  float side, t0, t1;
};

struct Model {
  Model(World& world, GameObject& model, const PlaneLook& skin, const Vec4& bodyColour, std::string_view markOf)
      : w(world), plane(model), look(skin), body(bodyColour), second(hexColour(skin.second)), mark(markOf),
        length(kUsualLength * skin.length), radius(skin.girth * length * 0.85f),
        span(kUsualLength * skin.span * 1.1f), wingY(-radius * 0.2f) {}

  World& w;
  GameObject& plane;
  const PlaneLook& look;
  Vec4 body, second;
  std::string_view mark;
  float length, radius, span, wingY;
  std::vector<Panel> panels;  // where the livery and the marks go (a biplane's upper wing)
  std::vector<Panel> lower;   // where the engines hang
  std::vector<MarkSpan> marks;
  GameObject* fuselage = nullptr;

  // The stretches of [t0, t1] on `p` that no mark covers.
  std::vector<std::pair<float, float>> free(const Panel& p, float t0, float t1) const {
    std::vector<std::pair<float, float>> out{{t0, t1}};
    for (const MarkSpan& m : marks) {
      if (m.host != p.host || m.side != p.side) continue;
      std::vector<std::pair<float, float>> cut;
      for (auto [a, b] : out) {
        if (m.t0 > a) cut.emplace_back(a, std::min(b, m.t0));
        if (m.t1 < b) cut.emplace_back(std::max(a, m.t1), b);
      }
      out.clear();
      for (auto [a, b] : cut)
        if (b - a > 0.02f) out.emplace_back(a, b);
    }
    return out;
  }
  // Whether a piece `halfWidth` wide (in host units) at `t` keeps clear of every mark.
  bool clear(const Panel& p, float t, float halfWidth) const {
    const float dt = halfWidth / p.halfSpan;
    const auto f = free(p, t - dt, t + dt);
    return f.size() == 1 && f.front().first == t - dt && f.front().second == t + dt;
  }

  GameObject& paint(GameObject& host, const std::string& name, MeshKind mesh, const Vec3& size, const Vec3& at,
                    float yaw = 0.0f) {
    return part(w, host, name, mesh, size, at, second, {0.0f, yaw, 0.0f});
  }
};

// A wing part with both sides as one (straight, elliptic, a biplane's wings, delta).
Panel wholeWingSide(GameObject& host, float side, float halfSpan, std::function<float(float)> chord,
                    std::function<Vec3(float, float)> at, bool round) {
  Panel p;
  p.host = &host;
  p.side = side;
  p.halfSpan = halfSpan;
  p.round = round;
  p.chord = std::move(chord);
  p.at = std::move(at);
  return p;
}

std::vector<Panel> straightPanels(GameObject& host, float halfSpan, float chord, bool round) {
  std::vector<Panel> out;
  for (float side : {-1.0f, 1.0f}) {
    auto depth = [=](float t) { return round ? chord * std::sqrt(std::max(0.0f, 1.0f - t * t)) : chord; };
    auto at = [=](float t, float u) {
      const float top = kWingThickness * 0.5f;
      const float y = round ? top * std::sqrt(std::max(0.0f, 1.0f - t * t)) * std::sqrt(std::max(0.0f, 1.0f - 4.0f * u * u))
                            : top;
      return Vec3(side * t * halfSpan, y, u * depth(t));
    };
    out.push_back(wholeWingSide(host, side, halfSpan, depth, at, round));
  }
  return out;
}

void addWings(Model& m) {
  const PlaneLook& k = m.look;
  const float y = m.wingY, half = m.span * 0.5f, L = kUsualLength;
  switch (k.wing) {
    case Wing::Straight: {
      const float c = 0.25f * L;
      GameObject& wings = part(m.w, m.plane, "Wings", MeshKind::Box, {m.span, kWingThickness, c}, {0, y, 0.05f}, m.body);
      m.panels = straightPanels(wings, half, c, false);
      break;
    }
    case Wing::Elliptic: {
      const float c = 0.3f * L;
      GameObject& wings =
          part(m.w, m.plane, "Wings", MeshKind::Sphere, {m.span, kWingThickness, c}, {0, y, 0.04f}, m.body);
      m.panels = straightPanels(wings, half, c, true);
      break;
    }
    case Wing::Biplane: {
      // The upper wing hides the lower one from above, so its livery and marks go on top.
      const float c = 0.23f * L;
      GameObject& lowerWing = part(m.w, m.plane, "Wings", MeshKind::Box, {m.span * 0.84f, kWingThickness, c},
                                   {0, y, -0.04f}, shade(m.body, 0.85f));
      GameObject& upper = part(m.w, m.plane, "Upper wing", MeshKind::Box, {m.span, kWingThickness, c},
                               {0, m.radius + 0.16f, 0.08f}, m.body);
      part(m.w, m.plane, "Struts", MeshKind::Box, {m.span * 0.6f, 0.2f, 0.03f}, {0, m.radius * 0.5f + 0.04f, 0.02f},
           m.second);
      m.panels = straightPanels(upper, half, c, false);
      m.lower = straightPanels(lowerWing, half * 0.84f, c, false);
      break;
    }
    case Wing::Swept:
    case Wing::ForwardSwept: {
      const bool back = k.wing == Wing::Swept;
      const float c = (back ? 0.27f : 0.26f) * L, sweep = back ? kSweep : -kForwardSweep;
      const float z = back ? -0.02f : -0.1f * m.length;
      for (float side : {-1.0f, 1.0f}) {
        GameObject& host = part(m.w, m.plane, side < 0 ? "Left wing" : "Right wing", MeshKind::Box,
                                {half, kWingThickness, c}, {side * half * 0.5f, y, z}, m.body, {0, side * sweep, 0});
        Panel p;
        p.host = &host;
        p.side = side;
        p.halfSpan = half;
        p.yaw = side * sweep;
        p.chord = [c](float) { return c; };
        p.at = [=](float t, float u) { return Vec3(side * (t - 0.5f) * half, kWingThickness * 0.5f, u * c); };
        m.panels.push_back(std::move(p));
      }
      break;
    }
    case Wing::Delta: {
      // One flat triangle, its point by the nose.
      const float deep = 0.62f * m.length;
      GameObject& wings =
          part(m.w, m.plane, "Wings", MeshKind::Triangle, {m.span, 1.0f, deep}, {0, y, -0.06f * m.length}, m.body);
      for (float side : {-1.0f, 1.0f}) {
        auto depth = [=](float t) { return deep * (1.0f - t); };
        auto at = [=](float t, float u) { return Vec3(side * t * half, 0.0f, -t * deep * 0.5f + u * depth(t)); };
        m.panels.push_back(wholeWingSide(wings, side, half, depth, at, false));
        m.panels.back().flat = true;
      }
      break;
    }
  }
  if (m.lower.empty()) m.lower = m.panels;
}

// The colour's shape on top of each wing, kept square to the plane's nose whatever the wing's
// sweep: a turned square would look like a diamond.
void addMarks(Model& m) {
  if (m.mark.empty() || !markShape(m.mark)) return;
  for (const Panel& p : m.panels) {
    float t = 0.54f, size = std::min(p.chord(t) * 0.8f, 0.26f);
    if (m.look.wing == Wing::Swept || m.look.wing == Wing::ForwardSwept) {
      t = 0.5f;
      size = std::min(p.chord(t) * 0.75f, 0.26f);
    } else if (m.look.wing == Wing::Delta) {
      // Out from the fuselage where the delta is deep enough.
      size = std::min(p.halfSpan * 0.5f, 0.24f);
      t = (m.radius + size * 0.75f) / p.halfSpan;
      size = std::min(size, p.chord(t) / 1.5f);
    }
    const Vec3 at = p.at(t, 0.0f);
    addColourMark(*p.host, p.side < 0 ? "Left colour mark" : "Right colour mark", m.mark, size * kModelScale,
                  Vec3(at.x, kMarkLift + at.y - kWingThickness * 0.5f, at.z) * kModelScale, -p.yaw);
    const float reach = size * kMarkClear / p.halfSpan;
    m.marks.push_back({p.host, p.side, t - reach, t + reach});
  }
}

// Where a point of a panel lies on the plane.
Vec3 onPlane(const Panel& p, float t, float u) {
  const Transform& host = p.host->transform();
  return host.localPosition() / kModelScale + host.localRotation() * p.at(t, u);
}

void addEngines(Model& m) {
  if (m.look.engines <= 0) return;
  std::vector<std::pair<float, const char*>> at;  // `t` of each pod
  if (m.look.engines >= 4)
    at = {{0.72f, "outer"}, {0.4f, "inner"}};
  else
    at = {{0.46f, ""}};
  for (const Panel& p : m.lower)
    for (const auto& [t, which] : at) {
      const std::string name = std::string(p.side < 0 ? "Left " : "Right ") + (*which ? std::string(which) + " " : "") +
                               "engine";
      Vec3 pos = onPlane(p, t * m.span * 0.5f / p.halfSpan, 0.0f);
      pos.y = m.wingY - 0.09f;
      pos.z += p.chord(t) * 0.3f;
      GameObject& pod = part(m.w, m.plane, name, MeshKind::Cylinder, {0.13f, 0.32f, 0.13f}, pos, kPod, {90, 0, 0});
      // The pod's axis is its own y: its front is +y.
      if (m.look.nose == Nose::Propeller)
        part(m.w, pod, "Propeller", MeshKind::Box, {0.34f, 0.015f, 0.03f}, {0, 0.17f, 0}, kBlade);
      else
        part(m.w, pod, "Intake", MeshKind::Cylinder, {0.09f, 0.01f, 0.09f}, {0, 0.16f, 0}, kIntake);
    }
}

void addTail(Model& m) {
  const PlaneLook& k = m.look;
  const float z = -m.length * 0.42f, tailSpan = m.span * 0.38f;
  const float finHeight = 0.26f, finDepth = 0.18f;
  switch (k.tail) {
    case Tail::Plain:
    case Tail::TwinFin:
      part(m.w, m.plane, "Tailplane", MeshKind::Box, {tailSpan, 0.04f, 0.16f}, {0, 0.02f, z}, m.body);
      break;
    case Tail::VTail:
      for (float side : {-1.0f, 1.0f})
        part(m.w, m.plane, side < 0 ? "Left tail" : "Right tail", MeshKind::Box, {tailSpan * 0.55f, 0.04f, 0.15f},
             {side * tailSpan * 0.24f, m.radius * 0.5f + 0.05f, z}, m.body, {0, side * 15.0f, side * 35.0f});
      break;
    case Tail::Canard:
      part(m.w, m.plane, "Canard", MeshKind::Box, {m.span * 0.3f, 0.035f, 0.1f * m.length},
           {0, 0.0f, m.length * 0.3f}, m.body);
      break;
    case Tail::None: break;
  }
  if (k.tail == Tail::TwinFin) {
    for (float side : {-1.0f, 1.0f})
      part(m.w, m.plane, side < 0 ? "Left fin" : "Right fin", MeshKind::Box, {0.035f, finHeight * 0.9f, finDepth},
           {side * tailSpan * 0.5f, 0.13f, z}, m.second);
  } else if (k.tail != Tail::VTail) {
    part(m.w, m.plane, "Fin", MeshKind::Box, {0.04f, finHeight, finDepth}, {0, m.radius + 0.09f, z}, m.second);
  }
}

void addNose(Model& m) {
  const float z = m.length * 0.5f;
  if (m.look.nose == Nose::Propeller) {
    part(m.w, m.plane, "Spinner", MeshKind::Cone, {0.12f, 0.14f, 0.12f}, {0, 0, z + 0.02f}, m.second, {90, 0, 0});
    part(m.w, m.plane, "Propeller", MeshKind::Box, {0.6f, 0.05f, 0.02f}, {0, 0, z + 0.06f}, kBlade);
  } else {
    part(m.w, m.plane, "Nose cone", MeshKind::Cone, {m.radius * 1.6f, 0.3f, m.radius * 1.6f}, {0, 0, z + 0.08f},
         m.second, {90, 0, 0});
  }
}

// ---- the livery ----

// A piece painted on top of the fuselage at plane point (x, z), `size` across and along,
// turned `yaw` degrees. The fuselage lies along its own y, so plane (x, y, z) is its (x, z, -y).
void onFuselage(Model& m, const std::string& name, MeshKind mesh, const Vec2& size, float x, float z, float yaw = 0.0f) {
  const float top = std::sqrt(std::max(0.0f, m.radius * m.radius - x * x));
  // A disc's axis is its own y, turned to face the sky; boxes and ovals lie flat as they are.
  const bool disc = mesh == MeshKind::Cylinder;
  const Vec3 extents = disc ? Vec3(size.x, kPaint, size.x) : Vec3(size.x, size.y, kPaint * 2.5f);
  part(m.w, *m.fuselage, name, mesh, extents, {x, z, -top}, m.second,
       disc ? Vec3(90.0f, 0.0f, 0.0f) : Vec3(0.0f, 0.0f, -yaw));
}

// A ring round the fuselage at plane z, `width` long.
void ring(Model& m, const std::string& name, float z, float width) {
  part(m.w, *m.fuselage, name, MeshKind::Cylinder, {m.radius * 2.06f, width, m.radius * 2.06f}, {0, z, 0}, m.second);
}

// A five-pointed star lying on `host` at `at`, `size` across, its point to the nose.
void star(Model& m, GameObject& host, const std::string& name, const Vec3& at, float size, float yaw) {
  GameObject& s = m.w.createObject(name, &host);
  s.transform().setLocalPosition(at * kModelScale);
  s.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
  const float outer = size * 0.5f, inner = outer * 0.4f;
  const float base = inner * std::cos(std::numbers::pi_v<float> / 5.0f);
  const float width = 2.0f * inner * std::sin(std::numbers::pi_v<float> / 5.0f);
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 72.0f, rad = glm::radians(a);
    const float mid = (outer + base) * 0.5f;
    m.paint(s, "Point", MeshKind::Triangle, {width, 1.0f, outer - base}, {std::sin(rad) * mid, 0, std::cos(rad) * mid}, a);
  }
  m.paint(s, "Middle", MeshKind::Cylinder, {inner * 2.0f, 0.002f, inner * 2.0f}, {0, 0, 0});
}

// A rectangle over the span [t0, t1] of a panel, across its chord from u0 to u1, leaving
// the marks clear.
void spanPatch(Model& m, const Panel& p, const std::string& name, float t0, float t1, float u0 = -0.5f,
               float u1 = 0.5f) {
  for (auto [a, b] : m.free(p, t0, t1)) {
    const float t = (a + b) * 0.5f, u = (u0 + u1) * 0.5f;
    const Vec3 at = p.at(t, u);
    const float across = (b - a) * p.halfSpan, deep = (u1 - u0) * p.chord(t);
    // Over the whole thickness of the wing there, so it shows above and below.
    const float wing = p.flat ? 0.0f : p.round ? kWingThickness * std::sqrt(std::max(0.0f, 1.0f - t * t)) : kWingThickness;
    m.paint(*p.host, name, p.round ? MeshKind::Sphere : MeshKind::Box, {across, wing + kPaint, deep}, {at.x, 0.0f, at.z});
  }
}

// A band along a panel from t0 to t1 at `u`, `width` wide, leaving the marks clear.
void spanBand(Model& m, const Panel& p, const std::string& name, float t0, float t1, float u, float width) {
  for (auto [a, b] : m.free(p, t0, t1)) {
    const Vec3 from = p.at(a, u), to = p.at(b, u);
    const Vec3 d = to - from;
    const float yaw = glm::degrees(std::atan2(-d.z, d.x));
    const Vec3 mid = (from + to) * 0.5f;
    m.paint(*p.host, name, MeshKind::Box, {glm::length(Vec2(d.x, d.z)), kPaint, width}, {mid.x, mid.y, mid.z}, yaw);
  }
}

// A small piece at (t, u) when it keeps clear of the marks.
void spot(Model& m, const Panel& p, const std::string& name, MeshKind mesh, float t, float u, const Vec2& size) {
  if (!m.clear(p, t, size.x * 0.5f)) return;
  const Vec3 at = p.at(t, u);
  m.paint(*p.host, name, mesh, {size.x, mesh == MeshKind::Cylinder ? kPaint * 0.6f : kPaint, size.y}, at, -p.yaw);
}

void addLivery(Model& m) {
  const float L = m.length, r = m.radius;
  switch (m.look.livery) {
    case Livery::Stripe:
    case Livery::WingTips:
    case Livery::Chevron:
      onFuselage(m, "Stripe", MeshKind::Box, {r * 0.56f, L * 0.78f}, 0.0f, -L * 0.04f);
      break;
    case Livery::Checker: ring(m, "Band", -L * 0.33f, 0.06f * L); break;
    case Livery::Bands:
      for (int i = 0; i < 3; ++i) ring(m, "Band", -L * (0.05f + 0.13f * static_cast<float>(i)), 0.06f * L);
      break;
    case Livery::Bolt: {
      const Vec2 zigzag[] = {{0.3f, -0.0f}, {-0.45f, -0.16f}, {0.35f, -0.2f}, {-0.25f, -0.38f}};
      for (int i = 0; i < 3; ++i) {
        const Vec2 a(zigzag[i].x * r, zigzag[i].y * L), b(zigzag[i + 1].x * r, zigzag[i + 1].y * L);
        const Vec2 d = b - a, mid = (a + b) * 0.5f;
        onFuselage(m, "Bolt", MeshKind::Box, {0.045f, glm::length(d)}, mid.x, mid.y, glm::degrees(std::atan2(d.x, d.y)));
      }
      break;
    }
    case Livery::Dots:
      for (float z : {0.4f, -0.08f, -0.22f, -0.36f}) onFuselage(m, "Dot", MeshKind::Cylinder, {0.055f, 0.055f}, 0, z * L);
      break;
    case Livery::Camo:
      onFuselage(m, "Camo", MeshKind::Sphere, {r * 0.9f, 0.16f * L}, r * 0.3f, -0.16f * L, 20.0f);
      onFuselage(m, "Camo", MeshKind::Sphere, {r * 0.8f, 0.12f * L}, -r * 0.3f, -0.34f * L, -15.0f);
      break;
    default: break;
  }
  for (const Panel& p : m.panels) {
    const float c = p.chord(0.5f);
    switch (m.look.livery) {
      case Livery::WingTips: spanPatch(m, p, "Tip", 0.72f, 1.0f); break;
      case Livery::Bars:
        for (float t : {0.84f, 0.94f}) spanPatch(m, p, "Bar", t - 0.025f, t + 0.025f);
        break;
      case Livery::Checker: {
        const float start = std::max(0.62f, m.free(p, 0.0f, 1.0f).back().first);
        const float square = p.chord(start) / 3.0f;
        const int columns = std::max(1, static_cast<int>((1.0f - start) * p.halfSpan / square));
        for (int i = 0; i < columns; ++i)
          for (int j = 0; j < 3; ++j) {
            if ((i + j) % 2) continue;
            const float t = start + (static_cast<float>(i) + 0.5f) * square / p.halfSpan;
            const float u = (static_cast<float>(j) - 1.0f) / 3.0f;
            if (std::abs(u) * p.chord(0.0f) + square * 0.5f > p.chord(t) * 0.5f + 0.01f) continue;
            spot(m, p, "Check", p.round ? MeshKind::Sphere : MeshKind::Box, t, u, {square, square});
          }
        break;
      }
      case Livery::Stars: {
        // Near the tip, moved in towards it when a mark takes the place.
        const auto room = m.free(p, 0.64f, 1.0f);
        const float t = room.empty() ? 0.82f : std::max(0.82f, (room.back().first + room.back().second) * 0.5f);
        const float size = std::min({p.chord(t) * 0.85f, (1.0f - t) * 2.0f * p.halfSpan, 0.2f});
        star(m, *p.host, "Star", p.at(t, 0.0f) + Vec3(0, kPaint * 0.5f, 0), size, -p.yaw);
        break;
      }
      case Livery::Dots: {
        const float dot = std::min(0.06f, c * 0.25f);
        for (const Vec2& d : {Vec2(0.36f, 0.22f), Vec2(0.5f, -0.2f), Vec2(0.66f, 0.22f), Vec2(0.82f, -0.18f),
                              Vec2(0.95f, 0.1f)})
          if (p.chord(d.x) > dot * 2.5f) spot(m, p, "Dot", MeshKind::Cylinder, d.x, d.y, Vec2(dot));
        break;
      }
      case Livery::Chevron: spanBand(m, p, "Chevron", 0.22f, 0.98f, -0.12f, std::min(0.06f, c * 0.22f)); break;
      case Livery::Camo:
        for (const Vec3& b : {Vec3(0.4f, 0.15f, 0.45f), Vec3(0.66f, -0.2f, 0.38f), Vec3(0.88f, 0.1f, 0.3f)})
          spot(m, p, "Camo", MeshKind::Sphere, b.x, b.y, Vec2(b.z * p.halfSpan * 0.6f, p.chord(b.x) * 0.45f));
        break;
      default: break;
    }
  }
}

}  // namespace

void buildPlaneModel(World& w, GameObject& plane, int skin, std::optional<Vec4> lane, std::string_view mark) {
  const PlaneLook& look = skinLook(skin);
  Model m(w, plane, look, lane.value_or(hexColour(look.main)), lane ? mark : std::string_view{});
  addWings(m);
  addMarks(m);
  addEngines(m);
  addTail(m);
  addNose(m);
  part(w, plane, "Canopy", MeshKind::Sphere, {m.radius * 1.3f, m.radius * 1.1f, m.length * 0.28f},
       {0, m.radius * 0.55f, m.length * 0.16f}, kGlass);
  m.fuselage = &part(w, plane, "Fuselage", MeshKind::Capsule, {m.radius * 2.0f, m.length, m.radius * 2.0f}, {0, 0, 0},
                     m.body, {90, 0, 0});
  addLivery(m);
}

void PlaneModelOnShow::awake() { buildPlaneModel(world(), gameObject(), skin_, lane_, mark_); }

}  // namespace sky
