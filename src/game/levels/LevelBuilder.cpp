/*
 * Builds the objects of one level from its parsed data, one builder for each kind of thing.
 * buildLevel calls the builders in turn, and each hangs its objects below the root with their
 * tags, colliders, behaviours and simple meshes. The child and mesh helpers do the repeated work,
 * while addCrashEffects gives planes, drones and missiles the two effects that the crash code
 * looks up by name. Tags and child order matter to the behaviours: collisions are told apart by
 * tag, and the cannon turns its first child.
 */
#include "game/levels/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "game/levels/LevelInfo.h"
#include "game/look/ColourMark.h"
#include "game/look/Palette.h"
#include "game/look/PlaneModel.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/AllPlanes.h"
#include "game/play/Cannon.h"
#include "game/play/Cloud.h"
#include "game/play/CloudDrift.h"
#include "game/play/CoinCollect.h"
#include "game/play/Key.h"
#include "game/play/MissileTrigger.h"
#include "game/play/PlaneMove.h"
#include "game/play/PlaneTrigger.h"
#include "game/play/UAVTrigger.h"
#include "game/play/UFOControl.h"
#include "game/play/pillar.h"

namespace sky {

namespace {

// Level data is flat, so its second number becomes the world's z: (3, -5) with y 1 gives (3, 1,
// -5).
Vec3 ground(const Vec2& p, float y = 0.0f) { return {p.x, y, p.y}; }

// Gives the object one lit material named after the object itself. The renderer is returned so
// that callers can go on to set its centre, its shadow or further materials.
MeshRenderer& mesh(GameObject& o, MeshKind kind, const Vec3& size, const Vec4& colour, float shine = 0.3f) {
  return o.addComponent<MeshRenderer>(kind, size, std::vector<Material>{Material::lit(o.name(), colour, shine)});
}

// The position is relative to the parent. Parents left unturned at the origin, such as "Tarmacs",
// therefore let callers pass field positions directly.
GameObject& child(GameObject& parent, const std::string& name, const Vec3& at = Vec3(0.0f)) {
  GameObject& o = parent.world().createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

// "Broke" (pieces) and "Boom" (the blast), the first two children of everything that can crash.
void addCrashEffects(GameObject& o, const Vec4& colour) {
  // The crash code finds these two children by name and skips a name it can't find, so renaming
  // one here would silently lose its effect.
  auto& broke = child(o, "Broke").addComponent<ParticleEffect>(ParticleKind::Debris, colour);
  broke.setCount(14);
  auto& boom = child(o, "Boom").addComponent<ParticleEffect>(ParticleKind::Spark, hexColour(0xFFB347));
  boom.setCount(28);
}

// Collider boxes are given as a centre and half sizes, so this one is 80 wide and 120 deep. That
// covers the largest field a level file may ask for, 60 by 100.
void buildFloor(GameObject& root, const LevelData& level) {
  GameObject& floor = child(root, "Floor");
  floor.setLayer(Layers::kAirPlane);
  // The collider reaches past the screen's edges, so the finger's ray meets it anywhere; its
  // top is the height paths are drawn above.
  floor.addComponent<BoxCollider>(BoxColliderDef{{0, Line::kFloorHeight - 0.05f, 0}, {40.0f, 0.05f, 60.0f}});
  // The ground around the field reaches past the sides of the widest window (21:9 and more).
  mesh(floor, MeshKind::Plane, {level.fieldSize.x + 200.0f, 1.0f, level.fieldSize.y + 200.0f},
       palette::shade(palette::floorColour(level.floor), 0.92f), 0.05f);
  // Raised by 0.005 because two planes at the same height would flicker through each other.
  GameObject& field = child(floor, "Field", {0, 0.005f, 0});
  mesh(field, MeshKind::Plane, {level.fieldSize.x, 1.0f, level.fieldSize.y}, palette::floorColour(level.floor), 0.05f);
}

}  // namespace

// Position and heading are set in world space, so they hold wherever the slot stands. The plane is
// switched off only once everything has been added to it.
GameObject& buildPlane(GameObject& slot, const LevelPlane& p, int skin) {
  World& w = slot.world();
  GameObject& plane = w.createObject(p.colour + " " + std::to_string(skin), &slot);
  // The colour doubles as the tag, which is how a collision tells which plane was hit.
  plane.setTag(p.colour);
  plane.setLayer(Layers::kAirPlane);
  plane.transform().setPosition(ground(p.position, kFlyingHeight));
  plane.transform().setEulerAngles({0.0f, p.heading, 0.0f});
  // Kinematic, so the plane goes where code moves it and neither gravity nor a knock pushes it.
  plane.addComponent<Rigidbody>(RigidbodyDef{BodyKind::Kinematic});
  plane.addComponent<SphereCollider>(SphereColliderDef{{0, 0, 0}, 1.0f, true});  // what the finger picks
  plane.addComponent<BoxCollider>(BoxColliderDef{{0, 0, 0}, {0.75f, 0.3f, 0.8f}});  // what crashes
  plane.addComponent<PlaneMove>();
  plane.addComponent<PlaneTrigger>();
  // Comes before the model, so that the two effects keep the first places among the children.
  addCrashEffects(plane, palette::planeColour(p.colour));
  plane.addComponent<PlaneModelOnShow>(skin, palette::planeColour(p.colour), p.colour);
  plane.setActive(false);  // the win judge shows the picked skin
  return plane;
}

namespace {

// Makes one slot for each plane in the level and fills it with a plane for every skin. Those
// planes share one place and heading, and all start inactive.
void buildPlanes(GameObject& root, const LevelData& level) {
  GameObject& judge = child(root, "Planes");
  judge.addComponent<AllPlaneWin>();
  for (const LevelPlane& p : level.planes) {
    GameObject& slot = child(judge, p.colour + " slot");
    for (int skin = 0; skin < kSkinCount; ++skin) buildPlane(slot, p, skin);
  }
}

// Each strip is a stack of thin planes, kept apart in height so that they don't flicker: the strip
// at 0.01, the apron at 0.012, the dashes at 0.016, and the arrow and colour mark at 0.018. The
// apron's children add their own height to its 0.012. All of them lie above the field at 0.005.
void buildTarmacs(GameObject& root, const LevelData& level) {
  GameObject& all = child(root, "Tarmacs");
  for (const LevelTarmac& t : level.tarmacs) {
    GameObject& strip = child(all, t.colour, ground(t.position));
    // Turning the strip turns everything below it, so the parts that follow are placed along its
    // own length and width.
    strip.transform().setEulerAngles({0.0f, t.rotation, 0.0f});
    strip.setLayer(Layers::kAirPlane);
    const Vec4 colour = palette::planeColour(t.colour);
    auto& landing = child(strip, "Landing", {0, 0.05f, 0}).addComponent<ParticleEffect>(ParticleKind::Landing, colour);
    landing.setCount(24);
    // Tall enough to meet a plane flying over it at path height.
    strip.addComponent<BoxCollider>(BoxColliderDef{{0, 1.1f, 0}, {t.size.x * 0.5f, 1.1f, t.size.y * 0.5f}});
    mesh(strip, MeshKind::Plane, {t.size.x, 1.0f, t.size.y}, palette::shade(colour, 0.85f), 0.1f).setCentre({0, 0.01f, 0});
    GameObject& apron = child(strip, "Apron", {0, 0.012f, 0});
    mesh(apron, MeshKind::Plane, {t.size.x * 0.7f, 1.0f, t.size.y * 0.86f}, hexColour(0x4A4F5C), 0.1f);
    // Dashes stand behind, at and before the middle. On a strip 3.0 long they sit at -0.84, 0 and
    // 0.84, each 0.42 long.
    for (int dash = 0; dash < 3; ++dash) {
      GameObject& mark = child(apron, "Mark", {0, 0.004f, (static_cast<float>(dash) - 1.0f) * t.size.y * 0.28f});
      mesh(mark, MeshKind::Plane, {0.12f, 1.0f, t.size.y * 0.14f}, hexColour(0xFFFFFF), 0.1f);
    }
    GameObject& arrow = child(apron, "Arrow", {0, 0.006f, t.size.y * 0.36f});
    mesh(arrow, MeshKind::Plane, {t.size.x * 0.5f, 1.0f, 0.1f}, colour, 0.1f);
    // The plane's shape painted over the back dash, where the plane touches down.
    const float markSize = std::min(t.size.x * 0.46f, t.size.y * 0.2f);
    // The smaller of two limits keeps the mark within narrow and short strips alike. For a strip
    // of 1.6 by 3.0 they are 0.736 and 0.6, so the mark is 0.6. It lies 0.002 above the dash it
    // covers.
    addColourMark(apron, "Colour mark", t.colour, markSize, {0, 0.006f, -t.size.y * 0.28f});
  }
}

// A drone shares the plane's steering component but has its own trigger and the tag "UAV". Its
// heading and position come from the level, and it is active from the start.
void buildDrones(GameObject& root, const LevelData& level) {
  for (const LevelDrone& d : level.drones) {
    GameObject& drone = child(root, "UAV", ground(d.position, kFlyingHeight));
    drone.transform().setEulerAngles({0.0f, d.heading, 0.0f});
    drone.setTag("UAV");
    drone.setLayer(Layers::kAirPlane);
    drone.addComponent<Rigidbody>(RigidbodyDef{BodyKind::Kinematic});
    drone.addComponent<SphereCollider>(SphereColliderDef{{0, 0, 0}, 0.9f, true});
    drone.addComponent<BoxCollider>(BoxColliderDef{{0, 0, 0}, {0.5f, 0.15f, 0.5f}});
    drone.addComponent<PlaneMove>();
    drone.addComponent<UAVTrigger>();
    addCrashEffects(drone, palette::kDrone);
    for (int arm = 0; arm < 4; ++arm) {
      // Arms point at 45, 135, 225 and 315 degrees, between the axes. The first rotor lands at
      // about x 0.27, z 0.27.
      const float a = glm::radians(45.0f + 90.0f * static_cast<float>(arm));
      GameObject& rotor = child(drone, "Rotor", {0.38f * std::sin(a), 0.06f, 0.38f * std::cos(a)});
      mesh(rotor, MeshKind::Cylinder, {0.32f, 0.03f, 0.32f}, hexColour(0x2B2D42), 0.2f);
    }
    GameObject& body = child(drone, "Body");
    mesh(body, MeshKind::Box, {0.34f, 0.12f, 0.34f}, palette::kDrone, 0.5f).setCastShadow(true);
    // The body is 0.34 deep, so its front face is at 0.17. At 0.18 the light pokes out and shows
    // which way the drone points.
    GameObject& light = child(body, "Light", {0, 0.0f, 0.18f});
    mesh(light, MeshKind::Sphere, {0.08f, 0.08f, 0.08f}, hexColour(0xFF5A5A), 0.8f);
  }
}

// The missile the cannon fires: steered like a plane, exploding on what it hits.
const Template& missileTemplate() {
  // Being static, the template is made at the first call and lives until the program ends. The
  // cannon keeps a pointer to it, so it must not become a local value.
  static const Template missile{"Missile", [](GameObject& m) {
                                  m.setTag("Missile");
                                  m.addComponent<Rigidbody>(RigidbodyDef{BodyKind::Kinematic});
                                  m.addComponent<SphereCollider>(SphereColliderDef{{0, 0, 0}, 0.35f, true});
                                  // Half sizes again: 0.4 along z matches the body, which is 0.8
                                  // long.
                                  m.addComponent<BoxCollider>(BoxColliderDef{{0, 0, 0}, {0.14f, 0.14f, 0.4f}});
                                  m.addComponent<PlaneMove>();
                                  m.addComponent<MissileTrigger>();
                                  addCrashEffects(m, palette::kMissile);
                                  GameObject& body = child(m, "Body");
                                  // A capsule stands along y. A quarter turn about x lays it along
                                  // z, the way the missile flies.
                                  body.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
                                  mesh(body, MeshKind::Capsule, {0.22f, 0.8f, 0.22f}, palette::kMissileBody, 0.6f)
                                      .setCastShadow(true);
                                  mesh(child(m, "Fins", {0, 0, -0.3f}), MeshKind::Box, {0.5f, 0.04f, 0.16f},
                                       hexColour(0xFFFFFF), 0.6f);
                                  GameObject& tip = child(m, "Tip", {0, 0, 0.45f});
                                  tip.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
                                  mesh(tip, MeshKind::Cone, {0.22f, 0.2f, 0.22f}, hexColour(0xFFFFFF), 0.6f);
                                }};
  return missile;
}

// A level without a cannon gets no object here, so code that reaches for the cannon must cope with
// there being none.
void buildCannon(GameObject& root, const LevelData& level) {
  if (!level.cannon) return;
  GameObject& cannon = child(root, "Cannon", ground(level.cannon->position));
  cannon.transform().setEulerAngles({0.0f, level.cannon->heading, 0.0f});
  cannon.setTag("Cannon");
  cannon.setLayer(Layers::kAirPlane);
  cannon.addComponent<CylinderCollider>(CylinderColliderDef{{0, 0.8f, 0}, 0.7f, 1.6f});
  mesh(cannon, MeshKind::Cylinder, {1.2f, 0.5f, 1.2f}, hexColour(0x55606E), 0.4f).setCentre({0, 0.25f, 0});
  // The barrel is the first child: it turns towards the missile's path, to a point at the aim
  // height. Its pivot stands at that height, so the turn is about the upright alone and the gun,
  // drawn higher up on top of the base, stays level.
  GameObject& barrel = child(cannon, "Barrel", {0, Cannon::kAimHeight, 0});
  // Subtracting the pivot's height puts the gun at 0.85 above the ground whatever the aim height
  // is.
  const float gun = 0.85f - Cannon::kAimHeight;  // the gun's height above the pivot
  GameObject& tube = child(barrel, "Tube", {0, gun, 0.35f});
  tube.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  mesh(tube, MeshKind::Cylinder, {0.26f, 0.8f, 0.26f}, hexColour(0x3B4350), 0.5f);
  mesh(child(barrel, "Dome", {0, gun, 0}), MeshKind::Sphere, {0.7f, 0.5f, 0.7f}, hexColour(0x6C7A8A), 0.5f);
  // Missiles fly below "Turret", whose coordinates are the world's.
  GameObject& turret = child(cannon, "Turret");
  // As a child of the cannon, this object would take on the cannon's place and heading. Setting
  // its world position to zero and its rotation to the identity undoes both.
  turret.transform().setPosition(Vec3(0.0f));
  turret.transform().setRotation(Quat(1, 0, 0, 0));
  Cannon& c = cannon.addComponent<Cannon>();
  // ShootMissile copies this template below missileParent and does nothing while the template is
  // unset.
  c.missile = &missileTemplate();
  c.missileParent = &turret;
}

// Pillars, clouds and UFOs all get a kinematic body and a collider. Only pillars are placed at
// ground level; the others hang at flying height, in the way of the paths.
void buildObstacles(GameObject& root, const LevelData& level) {
  for (const LevelSpot& p : level.pillars) {
    GameObject& pillar = child(root, "Pillar", ground(p.position, 0.0f));
    pillar.setTag("pillar");
    pillar.addComponent<Rigidbody>(RigidbodyDef{BodyKind::Kinematic});
    // At rest only a stub shows, but the collider reaches up past where everything flies, so
    // passing it arms it. It reaches as far down as the column, so risen by 1.9 both stand from
    // the ground to above the planes, the drone and the missile (the collider -1.85 to 3.05 at
    // rest, 0.05 to 4.95 risen; the fliers' boxes lie within 1.45 to 2.09).
    pillar.addComponent<BoxCollider>(BoxColliderDef{{0, 0.6f, 0}, {0.35f, 2.45f, 0.35f}});
    auto& r = mesh(pillar, MeshKind::Box, {0.7f, 2.7f, 0.7f}, hexColour(0xB8BEC8), 0.4f);
    // A column 2.7 high centred at -0.55 runs from -1.9 to 0.8, so 0.8 of it shows at rest. Rising
    // by 1.9 brings its foot to the ground and its top to 2.7.
    r.setCentre({0, -0.55f, 0});
    const Material safe = Material::lit("pillar safe", hexColour(0x8FD694), 0.4f);
    // Slot 1 starts with an alpha of zero, so the stripe is there but can't be seen yet. Slot 2
    // carries the same material the trap receives as its safe colour.
    r.setMaterial(1, Material::lit("pillar stripe", hexColour(0xFFFFFF, 0.0f)));
    r.setMaterial(2, safe);
    // The type is written with its namespace because the local variable of the same name hides it.
    auto& trap = pillar.addComponent<sky::pillar>();
    trap.safeColor = safe;
    trap.dangerousColor = Material::lit("pillar danger", hexColour(0xE8463A), 0.6f);
  }
  for (const LevelCloud& c : level.clouds) {
    GameObject& cloud = child(root, c.dark ? "DarkCloud" : "Cloud", ground(c.position, kFlyingHeight));
    // Collisions go by tag, so a white cloud is left "Untagged" and matches none of the missile's
    // targets, although it has a collider too.
    cloud.setTag(c.dark ? "DarkCloud" : "Untagged");
    cloud.addComponent<Rigidbody>(RigidbodyDef{BodyKind::Kinematic});
    // Slightly smaller than the drawn cloud. With radius 1.2 the collider reaches 0.96, while the
    // puffs reach about 1.16 sideways.
    cloud.addComponent<SphereCollider>(SphereColliderDef{{0, 0, 0}, c.radius * 0.8f, false});
    if (c.dark) cloud.addComponent<Cloud>();
    if (c.moveTo) cloud.addComponent<CloudDrift>(ground(*c.moveTo, kFlyingHeight), c.moveSeconds);
    const Vec4 colour = c.dark ? hexColour(0x4B4F63, 0.9f) : hexColour(0xFFFFFF, 0.85f);
    // Four puffs overlap at 20, 110, 200 and 290 degrees, every second one raised by 0.1. The
    // first alone casts a shadow for the whole cloud.
    for (int puff = 0; puff < 4; ++puff) {
      const float a = glm::radians(90.0f * static_cast<float>(puff) + 20.0f);
      GameObject& part =
          child(cloud, "Puff", {c.radius * 0.45f * std::sin(a), 0.1f * static_cast<float>(puff % 2), c.radius * 0.35f * std::cos(a)});
      mesh(part, MeshKind::Sphere, Vec3(c.radius * 1.1f, c.radius * 0.7f, c.radius * 1.0f), colour, 0.1f)
          .setCastShadow(puff == 0);
    }
  }
  for (const LevelSpot& u : level.ufos) {
    GameObject& ufo = child(root, "UFO", ground(u.position, kFlyingHeight));
    ufo.setTag("UFO");
    ufo.addComponent<Rigidbody>(RigidbodyDef{BodyKind::Kinematic});
    ufo.addComponent<SphereCollider>(SphereColliderDef{{0, 0, 0}, 0.6f, false});
    // A UFO carries this single blast instead of the "Broke" and "Boom" pair, so code that looks
    // for those two names finds nothing on it.
    GameObject& blast = child(ufo, "Explosion");
    blast.addComponent<ParticleEffect>(ParticleKind::Spark, hexColour(0x9B8CFF)).setCount(30);
    ufo.addComponent<UFOControl>();
    GameObject& saucer = child(ufo, "Saucer");
    mesh(saucer, MeshKind::Sphere, {1.2f, 0.25f, 1.2f}, hexColour(0x9AA3B5), 0.8f).setCastShadow(true);
    GameObject& dome = child(saucer, "Dome", {0, 0.12f, 0});
    mesh(dome, MeshKind::Sphere, {0.5f, 0.35f, 0.5f}, hexColour(0x7FF2C9, 0.9f), 0.9f);
  }
}

// Coins and keys hang 0.25 above flying height. Their colliders are spheres of 0.45 and 0.5, so
// they still reach below the height at which planes pass.
void buildPickUps(GameObject& root, const LevelData& level) {
  for (const LevelSpot& c : level.coins) {
    // Coins turn about their own z: tilted up towards the camera, so their face shows.
    GameObject& coin = child(root, "Coin", ground(c.position, kFlyingHeight + 0.25f));
    coin.transform().setEulerAngles({-60.0f, 0.0f, 0.0f});
    coin.setTag("Coin");
    coin.addComponent<SphereCollider>(SphereColliderDef{{0, 0, 0}, 0.45f, true});
    coin.addComponent<CoinCollect>();
    GameObject& face = child(coin, "Face");
    // Turns the disc's flat side towards the coin's own z, the axis it spins about, so it spins
    // like a wheel.
    face.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    mesh(face, MeshKind::Cylinder, {0.6f, 0.08f, 0.6f}, hexColour(0xFFD23F), 0.9f).setCastShadow(true);
    // The face is 0.08 thick and ends at 0.04. The mark covers 0.035 to 0.055, so it sinks in a
    // little and stands out by 0.015.
    GameObject& mark = child(coin, "Mark", {0.0f, 0.0f, 0.045f});
    mesh(mark, MeshKind::Box, {0.12f, 0.34f, 0.02f}, hexColour(0xE0A800), 0.9f);
  }
  for (const LevelSpot& k : level.keys) {
    // Keys lie flat, turning about their own z, which points up.
    GameObject& key = child(root, "Key", ground(k.position, kFlyingHeight + 0.25f));
    key.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
    key.setTag("Key");
    key.addComponent<SphereCollider>(SphereColliderDef{{0, 0, 0}, 0.5f, true});
    key.addComponent<Key>();
    GameObject& ring = child(key, "Ring", {0, 0.25f, 0});
    // Turns the ring's flat side to the key's z, level with the shaft and bit.
    ring.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    mesh(ring, MeshKind::Cylinder, {0.36f, 0.07f, 0.36f}, hexColour(0xFFB627), 0.9f).setCastShadow(true);
    mesh(child(key, "Shaft", {0, -0.1f, 0}), MeshKind::Box, {0.09f, 0.5f, 0.07f}, hexColour(0xFFB627), 0.9f);
    mesh(child(key, "Bit", {0.08f, -0.28f, 0}), MeshKind::Box, {0.14f, 0.08f, 0.07f}, hexColour(0xFFB627), 0.9f);
  }
}

// Decorations get meshes and no colliders, so nothing can hit them.
void buildDecorations(GameObject& root, const LevelData& level) {
  for (const LevelDecoration& d : level.decorations) {
    GameObject& o = child(root, d.kind, ground(d.position));
    o.transform().setEulerAngles({0.0f, d.rotation, 0.0f});
    // The scale applies to every part below, so the sizes in the branches are those at scale 1.
    o.transform().setLocalScale(Vec3(d.scale));
    // These names must match the kinds the level reader accepts. A kind without a branch here
    // would leave an empty object.
    if (d.kind == "tree") {
      mesh(child(o, "Trunk", {0, 0.3f, 0}), MeshKind::Cylinder, {0.18f, 0.6f, 0.18f}, hexColour(0x8B5E3C));
      mesh(child(o, "Crown", {0, 0.95f, 0}), MeshKind::Sphere, {0.9f, 0.9f, 0.9f}, hexColour(0x3E9E4F), 0.1f)
          .setCastShadow(true);
    } else if (d.kind == "rock") {
      mesh(child(o, "Stone", {0, 0.15f, 0}), MeshKind::Sphere, {0.7f, 0.35f, 0.55f}, hexColour(0x9AA0A6), 0.2f);
    } else if (d.kind == "house") {
      // Walls under a pitched roof whose two slopes meet at a ridge along x; the slopes are
      // two shades of red, so from above the roof reads as a roof and not a flat tile.
      mesh(child(o, "Walls", {0, 0.3f, 0}), MeshKind::Box, {0.9f, 0.6f, 0.7f}, hexColour(0xF4E9D8), 0.1f)
          .setCastShadow(true);
      constexpr float kPitch = 35.0f;  // degrees
      const float halfDepth = 0.42f;   // the walls' half depth and the eaves
      // With a half depth of 0.42 and a pitch of 35 degrees, each slope is about 0.513 long and
      // the ridge about 0.294 above the walls.
      const float slope = halfDepth / std::cos(glm::radians(kPitch));
      const float rise = halfDepth * std::tan(glm::radians(kPitch));
      for (const float side : {1.0f, -1.0f}) {
        // The centre of a slope lies halfway between eaves and ridge: about 0.747 high and 0.21 to
        // its side. The side's sign also turns the tilt, so both outer edges point down.
        const Vec3 at{0.0f, 0.6f + rise * 0.5f, side * halfDepth * 0.5f};
        GameObject& half = child(o, side > 0 ? "RoofFront" : "RoofBack", at);
        half.transform().setLocalEulerAngles({side * kPitch, 0.0f, 0.0f});
        mesh(half, MeshKind::Box, {1.04f, 0.06f, slope}, hexColour(side > 0 ? 0xD9534F : 0xA93A32), 0.2f);
      }
      mesh(child(o, "Ridge", {0, 0.6f + rise + 0.01f, 0}), MeshKind::Box, {1.06f, 0.05f, 0.07f}, hexColour(0x7E2A25),
           0.2f);
      // Stands on the back slope. The roof is about 0.796 high there and the chimney runs from
      // about 0.675 to 0.995, so no gap shows beneath it.
      mesh(child(o, "Chimney", {0.28f, 0.6f + rise * 0.8f, -0.14f}), MeshKind::Box, {0.16f, 0.32f, 0.16f},
           hexColour(0xCFC6BA), 0.1f);
    } else if (d.kind == "windsock") {
      mesh(child(o, "Pole", {0, 0.5f, 0}), MeshKind::Cylinder, {0.05f, 1.0f, 0.05f}, hexColour(0xDDDDDD));
      GameObject& sock = child(o, "Sock", {0.2f, 0.95f, 0});
      sock.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
      mesh(sock, MeshKind::Cone, {0.16f, 0.4f, 0.16f}, hexColour(0xFF7A30), 0.2f);
    } else if (d.kind == "hangar") {
      GameObject& hall = child(o, "Hall", {0, 0.35f, 0});
      // Lays the cylinder on its side along x. It is 0.9 across and centred at 0.35, so its lowest
      // 0.1 is below the ground and the rest looks like an arched hall.
      hall.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
      mesh(hall, MeshKind::Cylinder, {0.9f, 1.6f, 0.9f}, hexColour(0xC9CED6), 0.5f);
    }
  }
}

}  // namespace

// The root must stand unturned at the world's origin. Planes are placed in world space but the
// other things relative to the root, so moving it would pull them apart. The data is used as it
// comes, without a second check of its ranges.
void buildLevel(GameObject& root, const LevelData& level) {
  root.addComponent<LevelInfo>(level);
  root.addComponent<AllPlanes>();
  buildFloor(root, level);
  buildTarmacs(root, level);
  buildDecorations(root, level);
  buildPlanes(root, level);
  buildDrones(root, level);
  buildCannon(root, level);
  buildObstacles(root, level);
  buildPickUps(root, level);
}

}  // namespace sky
