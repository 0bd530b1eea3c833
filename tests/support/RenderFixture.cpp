/*
 * Builds one fixed scene for rendering tests: a camera, ground, four strips and planes, a path
 * line, a pillar, a cloud, a landing effect and an interface canvas. Small helpers create child
 * objects and hang meshes, images or text on them, and build calls them in turn. As it goes it
 * notes positions, colours and object pointers in the RenderFixture it returns, so a test can look
 * these up instead of repeating the numbers. Where a note is worked out separately from the scene,
 * as with the button's centre, both must be changed together.
 */
#include "support/RenderFixture.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Colour.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/Palette.h"

namespace sky {

namespace {

// Height shared by the planes and the drawn path, so the line lies level with the planes.
constexpr float kFlying = 1.5f;
constexpr Vec4 kWhite = hexColour(0xFFFFFF);
constexpr Vec4 kInk = hexColour(0x23395B);

// Position and angles are relative to the parent, so a model moves and turns as one when its root
// does.
GameObject& part(GameObject& parent, const char* name, const Vec3& at = Vec3(0.0f), const Vec3& euler = Vec3(0.0f)) {
  GameObject& o = parent.world().createObject(name, &parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles(euler);
  return o;
}

// The single material takes the object's name and fills slot 0. The renderer is returned so that
// callers can chain further settings.
MeshRenderer& mesh(GameObject& o, MeshKind kind, const Vec3& size, const Vec4& colour, float shine = 0.3f) {
  return o.addComponent<MeshRenderer>(kind, size, std::vector<Material>{Material::lit(o.name(), colour, shine)});
}

// A small airliner: round body, swept-looking wings, a fin, a white nose and a dark canopy.
GameObject& planeModel(World& w, const std::string& colour, const Vec4& rgba, const Vec3& at, float heading) {
  GameObject& plane = w.createObject(colour);
  plane.setTag(colour);
  plane.transform().setPosition(at);
  plane.transform().setEulerAngles({0.0f, heading, 0.0f});
  const Vec4 light = palette::shade(rgba, 1.12f), dark = palette::shade(rgba, 0.8f);
  // The capsule's long side, 2.1, is along y; the quarter turn about x lays it along z, the
  // direction the plane points. It then reaches 1.05 each way, which puts the nose at z = 1.0 on
  // its front end.
  mesh(part(plane, "Body", {}, {90, 0, 0}), MeshKind::Capsule, {0.56f, 2.1f, 0.52f}, rgba, 0.45f).setCastShadow(true);
  mesh(part(plane, "Wings", {0, -0.04f, 0.1f}), MeshKind::Box, {2.5f, 0.09f, 0.56f}, light, 0.35f).setCastShadow(true);
  mesh(part(plane, "Tailplane", {0, 0.02f, -0.85f}), MeshKind::Box, {0.98f, 0.06f, 0.3f}, light, 0.35f)
      .setCastShadow(true);
  mesh(part(plane, "Fin", {0, 0.28f, -0.82f}), MeshKind::Box, {0.07f, 0.46f, 0.36f}, dark, 0.35f);
  mesh(part(plane, "Nose", {0, 0, 1.0f}, {90, 0, 0}), MeshKind::Sphere, {0.36f, 0.34f, 0.34f}, kWhite, 0.5f);
  mesh(part(plane, "Canopy", {0, 0.2f, 0.55f}), MeshKind::Sphere, {0.34f, 0.2f, 0.42f}, hexColour(0x2A3F66), 0.9f);
  for (float side : {-1.0f, 1.0f})
    mesh(part(plane, "Engine", {side * 0.62f, -0.02f, 0.42f}, {90, 0, 0}), MeshKind::Capsule, {0.22f, 0.52f, 0.22f},
         kWhite, 0.5f);
  return plane;
}

void strip(World& w, const std::string& colour, const Vec4& rgba, const Vec3& at) {
  GameObject& s = w.createObject(colour + " strip");
  s.transform().setPosition(at);
  // The layers sit at slightly different heights (0.008, 0.012, 0.016) because flat surfaces at
  // one height would fight for the same pixels. The tarmac is 0.28 smaller than the border both
  // ways, leaving a white rim 0.14 wide.
  mesh(part(s, "Border", {0, 0.008f, 0}), MeshKind::Plane, {1.9f, 1, 3.6f}, kWhite, 0.1f);
  mesh(part(s, "Tarmac", {0, 0.012f, 0}), MeshKind::Plane, {1.62f, 1, 3.32f}, rgba, 0.1f);
  for (int dash = 0; dash < 4; ++dash)
    mesh(part(s, "Dash", {0, 0.016f, -1.05f + 0.62f * static_cast<float>(dash)}), MeshKind::Plane, {0.12f, 1, 0.34f},
         hexColour(0xFFFFFF, 0.9f), 0.1f);
  for (float side : {-1.0f, 1.0f})
    mesh(part(s, "Threshold", {side * 0.46f, 0.016f, -1.42f}), MeshKind::Plane, {0.42f, 1, 0.14f}, kWhite, 0.1f);
}

// Points of a smooth curve through `keys` (Catmull-Rom), `perSpan` to each span.
std::vector<Vec3> smoothPath(const std::vector<Vec3>& keys, int perSpan) {
  // Needs at least one key, since the last one is read without a check. Five keys at 8 per span
  // give 4 * 8 + 1 = 33 points.
  std::vector<Vec3> out;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    // The curve needs a neighbour on either side of the span; at the two ends the end key stands
    // in for the missing one.
    const Vec3 p0 = keys[i == 0 ? 0 : i - 1], p1 = keys[i], p2 = keys[i + 1];
    const Vec3 p3 = keys[i + 2 < keys.size() ? i + 2 : i + 1];
    for (int k = 0; k < perSpan; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(perSpan), t2 = t * t, t3 = t2 * t;
      out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                            (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
    }
  }
  // Spans stop short of t = 1, where the next one starts, so no key appears twice and the last has
  // to be added here.
  out.push_back(keys.back());
  return out;
}

GameObject& element(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& o = parent.world().createObject(name, &parent);
  RectTransform& r = RectTransform::of(o);
  // One value serves as both anchors and pivot, so the position is the offset from that point of
  // the parent to the same point of the element. With {1, 1} and {-36, -36} the top right corner
  // sits 36 units in from the parent's.
  r.setAnchors(anchor, anchor);
  r.setPivot(anchor);
  r.setSizeDelta(size);
  r.setAnchoredPosition(position);
  return o;
}

Image& image(GameObject& o, const Vec4& colour) {
  Image& i = o.addComponent<Image>();
  i.setColor(colour);
  return i;
}

Text& label(GameObject& parent, const char* name, const std::string& text, int size, const Vec4& colour,
            TextAlignment align = TextAlignment::MiddleCenter) {
  GameObject& o = parent.world().createObject(name, &parent);
  RectTransform& r = RectTransform::of(o);
  // Anchored to the parent's opposite corners, the box follows the parent's size, and the size
  // delta is what it differs by: 0 fills the parent, and the -36 given to the coin amount later
  // makes it 36 narrower.
  r.setAnchors(Vec2(0.0f), Vec2(1.0f));
  r.setSizeDelta(Vec2(0.0f));
  Text& t = o.addComponent<Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(colour);
  t.setAlignment(align);
  t.setRaycastTarget(false);
  return t;
}

void interface(World& w, RenderFixture& f) {
  GameObject& root = w.createObject("Canvas");
  root.addComponent<UiCanvas>();  // laid out for 1080 × 1920, following the width
  f.canvas = &root;

  GameObject& level = element(root, "Level", {0, 1}, {36, -36}, {330, 104});
  image(level, hexColour(0xFFFFFF, 0.92f));
  label(level, "Label", "Level 12", 52, kInk);
  GameObject& meter = element(level, "Meter", {0, 0}, {24, -30}, {282, 16});
  image(meter, hexColour(0x23395B, 0.25f));
  Image& fill = image(element(meter, "Fill", {0, 0}, {0, 0}, {282, 16}), palette::kGreen);
  fill.setType(Image::Type::Filled);
  fill.setFillAmount(0.6f);

  GameObject& coins = element(root, "Coins", {1, 1}, {-36, -36}, {300, 104});
  image(coins, hexColour(0xFFFFFF, 0.92f));
  image(element(coins, "Coin", {0, 0.5f}, {22, 0}, {64, 64}), hexColour(0xFFC93C));
  label(coins, "Amount", "1,250", 52, kInk, TextAlignment::MiddleRight).rectTransform().setSizeDelta({-36, 0});

  f.buttonColour = hexColour(0xFF8A3D);
  // buttonCentre below is worked out by hand from this position and size: 60 + 128 / 2 = 124 units
  // up. Both its parts are fractions of the canvas width, so the height is divided by 1080 too.
  GameObject& redo = element(root, "Redo", {0.5f, 0}, {0, 60}, {400, 128});
  image(redo, f.buttonColour);
  label(redo, "Label", "Redo", 60, kWhite);
  // Against the bottom centre, 60 units up and 128 tall, on a canvas 1080 units wide.
  f.buttonCentre = Vec2(0.5f, 124.0f / 1080.0f);

  GameObject& hint = element(root, "Hint", {0.5f, 0}, {0, 212}, {760, 132});
  image(hint, hexColour(0x23395B, 0.5f));
  // Two scripts share the panel, one line against the top and one against the bottom. The Arabic
  // one also holds digits, which run left to right inside right-to-left text.
  Text& chinese = label(hint, "Chinese", "画一条线，让飞机降落", 40, kWhite, TextAlignment::UpperCenter);
  chinese.rectTransform().setSizeDelta({0, -20});
  Text& arabic = label(hint, "Arabic", "ارسم طريقًا لكل طائرة 12", 40, kWhite, TextAlignment::LowerCenter);
  arabic.rectTransform().setSizeDelta({0, -20});
}

}  // namespace

RenderFixture RenderFixture::build(World& w) {
  // The fixture keeps plain pointers to objects made in w, so they are of use only while those
  // objects exist.
  RenderFixture f;

  GameObject& cam = w.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.addComponent<Camera>(CameraDef{52.0f, 0.3f, 200.0f, {540.0f, 1080.0f}});
  // From 19 up and 8.5 behind the middle, aimed at z = 0.6, the view slopes down at about 64
  // degrees.
  cam.transform().setPosition({0.0f, 19.0f, -8.5f});
  cam.transform().lookAt({0.0f, 0.0f, 0.6f});
  f.camera = &cam;

  GameObject& ground = w.createObject("Ground");
  mesh(ground, MeshKind::Plane, {80, 1, 100}, hexColour(0x7CCAD6), 0.05f);
  // Field and lanes are raised to 0.004 and 0.006, above the ground and below the strips' lowest
  // layer at 0.008.
  mesh(part(ground, "Field", {0, 0.004f, 0.4f}), MeshKind::Plane, {11.6f, 1, 22.0f}, hexColour(0x9EDDE6), 0.05f);
  for (int lane = -1; lane <= 1; lane += 2)
    mesh(part(ground, "Lane", {static_cast<float>(lane) * 2.9f, 0.006f, 0.4f}), MeshKind::Plane, {0.08f, 1, 20.0f},
         hexColour(0xB6E7EE), 0.05f);

  // The four arrays are read with one index, so their order must match. It also fixes the order of
  // f.strips and f.planes: strip 0 is red at x = -3.75, strip 3 yellow at x = 3.75.
  const char* names[] = {"Red", "Blue", "Green", "Yellow"};
  const Vec4 colours[] = {palette::kRed, palette::kBlue, palette::kGreen, palette::kYellow};
  const Vec3 planeAt[] = {{-2.6f, kFlying, -3.6f}, {2.8f, kFlying, -4.0f}, {-2.8f, kFlying, 2.3f}, {2.9f, kFlying, 1.1f}};
  const float headings[] = {0.0f, -15.0f, 25.0f, -30.0f};
  for (int i = 0; i < 4; ++i) {
    const Vec3 stripAt{-3.75f + 2.5f * static_cast<float>(i), 0.0f, 7.8f};
    strip(w, names[i], colours[i], stripAt);
    f.strips.push_back({names[i], stripAt});
  }
  for (int i = 0; i < 4; ++i) {
    GameObject& p = planeModel(w, names[i], colours[i], planeAt[i], headings[i]);
    f.planes.push_back({names[i], colours[i], planeAt[i], &p});
  }

  // The red plane's path, drawn the way the finger leaves it: at flying height.
  f.lineColour = hexColour(0xFF6B6B);
  // Starts 1.2 ahead of the red plane, which faces along z, and ends over the near part of the red
  // strip, which spans z 6.0 to 9.6.
  f.linePoints = smoothPath({{-2.6f, kFlying, -2.4f}, {-0.7f, kFlying, -0.9f}, {0.2f, kFlying, 1.8f},
                             {-0.8f, kFlying, 4.7f}, {-3.75f, kFlying, 6.9f}},
                            8);
  // With 8 points to a span, index 16 is the start of the third span and so exactly the third key,
  // (0.2, 1.5, 1.8). Changing the count per span or adding an earlier key moves it.
  f.linePoint = f.linePoints[16];  // where the path crosses the middle of the field
  GameObject& lineObject = w.createObject("Red line");
  LineRenderer& line = lineObject.addComponent<LineRenderer>();
  line.setStartWidth(0.4f);
  line.setEndWidth(0.4f);
  line.setColour(f.lineColour);
  // The count is set first, since the loop below takes its bound from it.
  line.setPositionCount(static_cast<int>(f.linePoints.size()));
  for (int i = 0; i < line.positionCount(); ++i) line.setPosition(i, f.linePoints[static_cast<std::size_t>(i)]);

  // A pillar wearing its danger look in slot 2, and a cloud drifting above the field.
  GameObject& pillar = w.createObject("Pillar");
  pillar.transform().setPosition({0.6f, 0.0f, -4.4f});
  MeshRenderer& stone = mesh(pillar, MeshKind::Cylinder, {0.7f, 0.9f, 0.7f}, hexColour(0xB8BEC8), 0.4f);
  // Half the height of 0.9, so that the pillar's foot rests on the ground.
  stone.setCentre({0, 0.45f, 0});
  // Slot 0 already holds the stone material that mesh() gave it.
  stone.setMaterial(1, Material::lit("safe", hexColour(0x8FD694)));
  Material danger = Material::lit("danger", hexColour(0xFF5E3A), 0.6f);
  danger.emission = Vec3(0.12f, 0.02f, 0.0f);
  stone.setMaterial(2, danger);
  stone.setCastShadow(true);

  GameObject& cloud = w.createObject("Cloud");
  cloud.transform().setPosition({3.9f, 3.2f, -1.4f});
  // Offsets of about 0.7 are less than a puff's width of 1.3, so the three overlap into one cloud.
  const Vec3 puffs[] = {{0, 0, 0}, {0.7f, -0.1f, 0.2f}, {-0.7f, -0.15f, -0.1f}};
  for (const Vec3& at : puffs)
    mesh(part(cloud, "Puff", at), MeshKind::Sphere, {1.3f, 0.8f, 1.1f}, hexColour(0xFFFFFF, 0.8f), 0.1f)
        .setCastShadow(true);

  GameObject& landing = w.createObject("Landing");
  // Over the yellow strip, raised 0.05 to clear its topmost markings at 0.016.
  landing.transform().setPosition(f.strips[3].position + Vec3(0.0f, 0.05f, 0.0f));
  auto& ring = landing.addComponent<ParticleEffect>(ParticleKind::Landing, hexColour(0xFFFFFF));
  ring.setCount(24);
  ring.setLifetime(2.0f);
  ring.play();

  interface(w, f);
  return f;
}

int RenderFixture::registerScene(World& world) {
  // The fixture that build returns is dropped here, so a test that needs its positions or pointers
  // has to call build itself.
  return world.scenes().add("RenderFixture", [](World& w) { build(w); });
}

}  // namespace sky
