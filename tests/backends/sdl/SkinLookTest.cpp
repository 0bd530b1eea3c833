// Each skin is the same plane wherever it shows: the shop's slot picture (the picture the gift
// boxes and the daily reward show under the same name), the shop's preview and the planes in
// the field. Played on the real level scene, with the pictures painted as the program paints
// them: from the looks the game hands to the picture library.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "OffscreenWindow.h"
#include "backends/sdl/pictures/PictureLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/look/Palette.h"
#include "game/look/Icons.h"
#include "game/look/SkinLook.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/RewardManager.h"
#include "game/state/SaveData.h"
#include "game/support/GameFixture.h"

namespace sky {
namespace {

using Wing = PlaneLook::Wing;
using Tail = PlaneLook::Tail;
using Nose = PlaneLook::Nose;
using Livery = PlaneLook::Livery;

// ---- colours ----

struct Hsv {
  float hue = 0, saturation = 0, value = 0;
};

Hsv hsv(const Vec3& c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b}), d = hi - lo;
  Hsv out{0.0f, hi > 0.0f ? d / hi : 0.0f, hi};
  if (d <= 0.0f) return out;
  float h = hi == c.r ? (c.g - c.b) / d : hi == c.g ? 2.0f + (c.b - c.r) / d : 4.0f + (c.r - c.g) / d;
  out.hue = std::fmod(h * 60.0f + 360.0f, 360.0f);
  return out;
}

float hueGap(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360.0f - d);
}

// The main colour of a drawing. Shading a colour darker keeps its hue and saturation, and
// lightening it keeps its hue: among the clearly coloured pixels the body's colour is the hue
// most of them share, and the saturation that most of those have (its deep shades and its
// outline, a darker shade still).
Hsv mainColour(const std::vector<Vec3>& pixels) {
  std::vector<Hsv> coloured;
  for (const Vec3& p : pixels)
    if (const Hsv c = hsv(p); c.saturation > 0.3f && c.value > 0.12f) coloured.push_back(c);
  if (coloured.empty()) return {};
  std::array<int, 36> hues{};
  for (const Hsv& c : coloured) ++hues[static_cast<std::size_t>(c.hue / 10.0f) % 36];
  const float centre = static_cast<float>(std::max_element(hues.begin(), hues.end()) - hues.begin()) * 10.0f + 5.0f;
  float offset = 0.0f;
  int count = 0;
  std::array<int, 50> saturations{};
  for (const Hsv& c : coloured) {
    if (hueGap(c.hue, centre) > 12.0f) continue;
    offset += std::remainder(c.hue - centre, 360.0f);
    ++count;
    ++saturations[std::min<std::size_t>(49, static_cast<std::size_t>(c.saturation * 50.0f))];
  }
  const auto most = std::max_element(saturations.begin(), saturations.end()) - saturations.begin();
  return {std::fmod(centre + offset / static_cast<float>(count) + 360.0f, 360.0f),
          (static_cast<float>(most) + 0.5f) / 50.0f, 1.0f};
}

std::vector<Vec3> opaquePixels(const Bitmap& b) {
  std::vector<Vec3> out;
  for (std::size_t i = 0; i + 3 < b.rgba.size(); i += 4)
    if (b.rgba[i + 3] > 200) out.emplace_back(Vec3(b.rgba[i], b.rgba[i + 1], b.rgba[i + 2]) / 255.0f);
  return out;
}

// ---- kinds ----

struct Kind {
  Wing wing;
  Tail tail;
  Nose nose;
  int engines;
  Livery livery;
};

Kind kindOf(const PlaneLook& look) { return {look.wing, look.tail, look.nose, look.engines, look.livery}; }

const GameObject* childNamed(const GameObject& o, const std::string& name) {
  for (const GameObject* c : o.children())
    if (c->name() == name) return c;
  return nullptr;
}

// What a plane model shows, read from its parts.
Kind kindOf(const GameObject& plane) {
  Kind k{Wing::Straight, Tail::None, Nose::Jet, 0, Livery::Stripe};
  if (childNamed(plane, "Upper wing")) {
    k.wing = Wing::Biplane;
  } else if (const GameObject* wings = childNamed(plane, "Wings")) {
    const MeshKind mesh = wings->getComponent<MeshRenderer>()->mesh();
    k.wing = mesh == MeshKind::Triangle ? Wing::Delta : mesh == MeshKind::Sphere ? Wing::Elliptic : Wing::Straight;
  } else if (const GameObject* right = childNamed(plane, "Right wing")) {
    // The right wing's tip turned back (towards -z) is a swept wing, forwards a forward-swept one.
    const Vec3 tip = right->transform().localRotation() * kRight;
    k.wing = tip.z < 0.0f ? Wing::Swept : Wing::ForwardSwept;
  }
  if (childNamed(plane, "Left tail"))
    k.tail = Tail::VTail;
  else if (childNamed(plane, "Canard"))
    k.tail = Tail::Canard;
  else if (childNamed(plane, "Left fin"))
    k.tail = Tail::TwinFin;
  else if (childNamed(plane, "Tailplane"))
    k.tail = Tail::Plain;
  k.nose = childNamed(plane, "Propeller") ? Nose::Propeller : Nose::Jet;
  for (const GameObject* c : plane.children())
    k.engines += c->name().ends_with("engine") ? 1 : 0;
  // The livery by its pieces, the telling ones first (a stripe also runs down winged liveries).
  std::set<std::string> pieces;
  for (const MeshRenderer* r : plane.getComponentsInChildren<MeshRenderer>(true)) pieces.insert(r->gameObject().name());
  const std::pair<const char*, Livery> telling[] = {
      {"Tip", Livery::WingTips}, {"Chevron", Livery::Chevron}, {"Check", Livery::Checker}, {"Point", Livery::Stars},
      {"Dot", Livery::Dots},     {"Camo", Livery::Camo},       {"Bolt", Livery::Bolt},     {"Bar", Livery::Bars},
      {"Band", Livery::Bands},   {"Stripe", Livery::Stripe}};
  for (const auto& [piece, livery] : telling)
    if (pieces.count(piece)) {
      k.livery = livery;
      break;
    }
  return k;
}

void expectSameKind(const Kind& picture, const Kind& model, const std::string& what) {
  EXPECT_EQ(static_cast<int>(picture.wing), static_cast<int>(model.wing)) << what << ": wing";
  EXPECT_EQ(static_cast<int>(picture.tail), static_cast<int>(model.tail)) << what << ": tail";
  EXPECT_EQ(static_cast<int>(picture.nose), static_cast<int>(model.nose)) << what << ": nose";
  EXPECT_EQ(picture.engines, model.engines) << what << ": engines";
  EXPECT_EQ(static_cast<int>(picture.livery), static_cast<int>(model.livery)) << what << ": livery";
}

Vec3 colourOf(const GameObject& plane, const std::string& part) {
  for (const MeshRenderer* r : plane.getComponentsInChildren<MeshRenderer>(true))
    if (r->gameObject().name() == part) return Vec3(r->material().colour);
  ADD_FAILURE() << "no part " << part;
  return Vec3(-1.0f);
}

// The name of the livery's first piece on a plane: "Stripe", "Tip", "Point"...
std::string liveryPiece(Livery l) {
  switch (l) {
    case Livery::Stripe: return "Stripe";
    case Livery::WingTips: return "Tip";
    case Livery::Checker: return "Check";
    case Livery::Stars: return "Point";
    case Livery::Dots: return "Dot";
    case Livery::Chevron: return "Chevron";
    case Livery::Camo: return "Camo";
    case Livery::Bolt: return "Bolt";
    case Livery::Bands: return "Band";
    case Livery::Bars: return "Bar";
  }
  return "";
}

struct SkinLooks : testing::GameFixture {
  // As the program makes it: the plane pictures painted from the game's own looks.
  PictureLibrary pictures{skinLooks(), gameIcons()};

  void unlockEverySkin() {
    world.settings().setString("Plane_0", "{\"unLockData\":[0,1,2,3,4,5,6,7,8]}");
    world.settings().setString("Plane_1", "{\"unLockData\":[0,1,2,3,4,5,6,7,8]}");
  }
  GameObject& slot(int skin) {
    return *item("SkinPanel/Plane/gameObject/SkinScrollView/Content").child(skin / 9)->child(skin % 9);
  }
  std::string slotPicture(int skin) { return slot(skin).findChild("UnLock/Picture")->getComponent<Image>()->activeSprite(); }
  GameObject& preview() { return *world.find("ShopPlaneModel"); }
  Hsv pictureColour(const std::string& name) { return mainColour(opaquePixels(*pictures.picture(name))); }
};

TEST_F(SkinLooks, TheSlotPictureAndTheFlyingPlaneAreTheSamePlaneInEverySkin) {
  unlockEverySkin();
  playLevel(1);
  GameObject& lane = *AllPlaneWin::JudgeInHere->gameObject().child(0);
  const Vec3 laneColour = Vec3(palette::planeColour(lane.child(0)->tag()));
  const RewardManager* gifts = item("GiftPanel").getComponent<RewardManager>();
  ASSERT_TRUE(gifts);
  for (int skin = 0; skin < kSkinCount; ++skin) {
    const std::string what = "skin " + std::to_string(skin);
    const std::string name = slotPicture(skin);
    EXPECT_EQ(slot(skin).findChild("Lock/Picture")->getComponent<Image>()->activeSprite(), name) << what;
    EXPECT_EQ(gifts->rewardRoleList.at(static_cast<std::size_t>(skin)), name) << what;
    const PlaneLook* look = pictures.planeLook(name);
    ASSERT_TRUE(look) << what << ": " << name << " is no plane picture";

    AllPlaneWin::JudgeInHere->ChangePlane(skin);
    run.runFrames(1);
    const GameObject& flying = *lane.child(skin);
    ASSERT_TRUE(flying.activeInHierarchy()) << what;
    expectSameKind(kindOf(*look), kindOf(flying), what);
    // In its lane the body wears the lane's colour; the livery and fins keep the skin's second.
    EXPECT_EQ(colourOf(flying, "Fuselage"), laneColour) << what;
    EXPECT_EQ(colourOf(flying, liveryPiece(look->livery)), Vec3(hexColour(look->second))) << what;

    // The preview, with no lane, wears the skin's own colours: the picture's.
    preview().child(skin)->setActive(true);
    const GameObject& shown = *preview().child(skin);
    expectSameKind(kindOf(*look), kindOf(shown), what + " in the preview");
    const Hsv model = hsv(colourOf(shown, "Fuselage")), picture = pictureColour(name);
    EXPECT_LT(hueGap(model.hue, picture.hue), 3.0f) << what << ": the picture's hue " << picture.hue << ", the model's "
                                                    << model.hue;
    EXPECT_NEAR(model.saturation, picture.saturation, 0.04f) << what;
    preview().child(skin)->setActive(false);
  }
}

// No two skins are the same plane in the field, where the body takes the lane's colour: each
// has its own kind of plane and livery.
TEST_F(SkinLooks, EighteenDifferentPlanes) {
  std::set<std::array<int, 5>> kinds;
  for (int skin = 0; skin < kSkinCount; ++skin) {
    const Kind k = kindOf(skinLook(skin));
    EXPECT_TRUE(kinds.insert({static_cast<int>(k.wing), static_cast<int>(k.tail), static_cast<int>(k.nose), k.engines,
                              static_cast<int>(k.livery)})
                    .second)
        << "skin " << skin << " is the same plane as another";
  }
}

// A player picks each skin in turn in the shop; the preview shows that skin in its own colours,
// the colours of its slot's picture, as drawn on the screen.
TEST_F(SkinLooks, ThePreviewShowsThePickedSkinsColours) {
  testing::OffscreenWindow window(world, 540, 1080);
  ASSERT_TRUE(window.ok()) << window.error();
  window.renderer().setPictureSource(&pictures);
  unlockEverySkin();
  playLevel(1);
  tap("ShopButton");
  for (int skin = 0; skin < kSkinCount; ++skin) {
    const std::string what = "skin " + std::to_string(skin);
    if (skin % 9 == 0) {
      tap(*item("SkinPanel/Plane/gameObject/Dots").child(skin / 9));
      run.runSeconds(0.5);  // the list glides to the page
    }
    tap(*slot(skin).findChild("UnLock"));
    EXPECT_EQ(world.settings().getInt("FinalPick"), skin) << what;
    for (int other = 0; other < kSkinCount; ++other)
      EXPECT_EQ(preview().child(other)->activeSelf(), other == skin) << what << ": preview " << other;

    const Hsv picture = pictureColour(slotPicture(skin));
    EXPECT_EQ(Vec3(hexColour(skinLook(skin).main)), colourOf(*preview().child(skin), "Fuselage")) << what;
    // On the screen: the coloured pixels of the preview's box, lit by the scene's light.
    const Bitmap shot = window.frame();
    const Rect box = item("SkinPanel/Plane/gameObject/Preview").getComponent<RectTransform>()->screenRect();
    std::vector<Vec3> pixels;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max().y); y += 2)
      for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max().x); x += 2)
        pixels.push_back(testing::pixelAt(shot, {static_cast<float>(x), static_cast<float>(y)}));
    const Hsv drawn = mainColour(pixels);
    EXPECT_LT(hueGap(drawn.hue, picture.hue), 8.0f) << what << ": the preview's hue " << drawn.hue
                                                     << ", the slot picture's " << picture.hue;
    if (HasFailure()) Screenshot::writePng(shot, testing::besideTestBinary("SkinLooks-preview.png"));
  }
}

}  // namespace
}  // namespace sky
