#include "game/scenes/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/text/Localisation.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/levels/LevelBuilder.h"
#include "game/levels/LevelInfo.h"
#include "game/play/BannerStrip.h"
#include "game/play/Canvas.h"
#include "game/scenes/ScreenSync.h"

namespace sky {

namespace {

using ui::Place;

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottom{0.5f, 0},
    kBottomRight{1, 0}, kCentre{0.5f, 0.5f}, kMiddleLeft{0, 0.5f};

Place corner(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) { return Place{anchor, anchor, pivot, position, size}; }

// Where each HUD item sits. Portrait: every item inside the bands of kBand units at the top
// and the bottom of the screen, on a canvas at least kReferenceWidth wide; every button at
// least 100 units on its shorter side (64 pixels on a 720 x 1280 screen).
struct HudItem {
  const char* path;
  Place portrait;
};
const HudItem kHud[] = {
    // Top left: the balance, and free coins below it.
    {"HUD/CoinBack", corner(kTopLeft, kTopLeft, {24, -24}, {300, 96})},
    {"HUD/CoinIcon", corner(kTopLeft, kCentre, {74, -72}, {84, 84})},
    {"HUD/Coin", corner(kTopLeft, kMiddleLeft, {126, -72}, {190, 80})},
    {"FreeCoinsButton", corner(kTopLeft, kTopLeft, {24, -130}, {380, 98})},
    // Top centre: the level.
    {"HUD/LevelWord", corner(kTop, kCentre, {0, -52}, {260, 56})},
    {"HUD/LevelNumber", corner(kTop, kCentre, {0, -132}, {260, 96})},
    // Top right: the keys, and below them settings, missions and the shop.
    {"HUD/Keys", corner(kTopRight, kTopRight, {-36, -32}, {260, 80})},
    {"SettingButton", corner(kTopRight, kTopRight, {-270, -128}, {104, 104})},
    {"MissionButton", corner(kTopRight, kTopRight, {-150, -128}, {104, 104})},
    {"ShopButton", corner(kTopRight, kTopRight, {-30, -128}, {104, 104})},
    // Bottom: the language switch, the coins advert and the redo.
    {"LanguageBack", corner(kBottom, kCentre, {-215, 180}, {100, 100})},
    {"HUD/LanguageText", corner(kBottom, kCentre, {0, 180}, {300, 60})},
    {"LanguageNext", corner(kBottom, kCentre, {215, 180}, {100, 100})},
    {"AdWatchButton", corner(kBottomLeft, kBottomLeft, {24, 24}, {470, 100})},
    {"RedoButton", corner(kBottomRight, kBottomRight, {-24, 24}, {300, 100})},
};
// Landscape: the field takes the middle, so what sat in the middle moves into a column of
// kColumn units: the level under the top right buttons, the language switch over the advert.
// The screen is 1920 units high, so a unit is smaller: every button is at least 124 units on
// its shorter side (46 pixels on a 1280 x 720 screen).
const HudItem kSideHud[] = {
    {"HUD/CoinBack", corner(kTopLeft, kTopLeft, {24, -24}, {320, 124})},
    {"HUD/CoinIcon", corner(kTopLeft, kCentre, {86, -86}, {100, 100})},
    {"HUD/Coin", corner(kTopLeft, kMiddleLeft, {148, -86}, {190, 100})},
    {"FreeCoinsButton", corner(kTopLeft, kTopLeft, {24, -172}, {560, 124})},
    {"HUD/Keys", corner(kTopRight, kTopRight, {-36, -32}, {300, 92})},
    {"SettingButton", corner(kTopRight, kTopRight, {-316, -150}, {132, 132})},
    {"MissionButton", corner(kTopRight, kTopRight, {-170, -150}, {132, 132})},
    {"ShopButton", corner(kTopRight, kTopRight, {-24, -150}, {132, 132})},
    {"HUD/LevelWord", corner(kTopRight, kCentre, {-190, -340}, {260, 56})},
    {"HUD/LevelNumber", corner(kTopRight, kCentre, {-190, -420}, {260, 96})},
    {"LanguageBack", corner(kBottomLeft, kCentre, {90, 250}, {132, 132})},
    {"HUD/LanguageText", corner(kBottomLeft, kCentre, {304, 250}, {280, 60})},
    {"LanguageNext", corner(kBottomLeft, kCentre, {518, 250}, {132, 132})},
    {"AdWatchButton", corner(kBottomLeft, kBottomLeft, {24, 24}, {560, 124})},
    {"RedoButton", corner(kBottomRight, kBottomRight, {-24, 24}, {360, 124})},
};

// The first level's hints, at points of the field (x, z): the hand over the path just
// ahead of the plane, the drawing hint below the plane, the missile and UFO notes in the
// open middle of the field, between the plane and its strip (4.5 to 7.5), not across it, and
// far enough apart for three lines each in a narrow window.
struct FieldItem {
  const char* path;
  Vec2 point;
  Vec2 size;
};
const FieldItem kGuide[] = {
    {"GuidePanel/Hand", {0.8f, -4.2f}, {150, 150}},
    {"GuidePanel/Tip", {0.0f, -8.5f}, {900, 120}},
    {"GuidePanel/MissileTip", {0.0f, 3.0f}, {900, 120}},
    {"GuidePanel/UfoTip", {0.0f, -0.1f}, {900, 120}},
};

// The home panel's name, play button, "tap to play" and the endless buttons, top to bottom: their sizes and where
// they would sit about the field's centre, in interface units. The caption stays under the
// play button wherever there is room for the two together.
struct HomeItem {
  const char* path;
  Vec2 size;
  float offset;
  bool withAbove;  // keeps its place under the item before it
};
const HomeItem kHome[] = {
    {"Home/Name", {900, 220}, 300, false},
    {"Home/Play", {220, 220}, 0, false},
    {"Home/Tap", {800, 100}, -180, true},
    {"Home/Modes", {860, 120}, -330, false},
};
// The sizes the home texts try, largest first, when the fliers leave no room at full size.
constexpr float kHomeScales[] = {1.0f, 0.85f, 0.7f, 0.55f};
// What the home texts keep clear of: a box about each flier's place, wide enough for the
// largest plane model, from the ground to above its flying height; and room around it.
constexpr float kFlierReach = 1.4f;
constexpr float kFlierTop = kFlyingHeight + 0.6f;
constexpr float kHomeMargin = 16.0f;  // interface units
constexpr float kHomeGap = 20.0f;     // between two home texts

// Panel cards laid out against the whole screen: on a wide screen they keep the width
// they have on a portrait one, and they stand above the banner.
const char* const kCards[] = {"SettingPanel/Card", "SkinPanel/Plane/gameObject", "GiftPanel/Card", "MissionPanel/Card"};

// Rows whose parts swap sides in a right-to-left language.
const char* const kRows[] = {"SettingPanel/Card/Music", "SettingPanel/Card/Sound", "SettingPanel/Card/Vibration",
                             "MissionPanel/Card/Row0",  "MissionPanel/Card/Row1",  "MissionPanel/Card/Row2",
                             "MissionPanel/Card/Row3"};
constexpr const char* kRightToLeft = "Arabic";

}  // namespace

ScreenLayout::Plan ScreenLayout::plan(Vec2 screen, Vec2 fieldSize, Vec2 cameraPoint, float levelHeight,
                                      float fieldOfView, float banner) {
  Plan p;
  const Vec2 px = glm::max(screen, Vec2(1.0f));
  const float byWidth = px.x / kReferenceWidth, byHeight = px.y / kReferenceHeight;
  // The reference box fits inside the screen whatever its shape.
  p.match = byWidth <= byHeight ? 0.0f : 1.0f;
  p.scale = std::min(byWidth, byHeight);
  p.canvas = px / p.scale;
  // Half the field seen from the point below the camera, to its farthest edges.
  const Vec2 half = glm::max(fieldSize * 0.5f + glm::abs(cameraPoint), Vec2(0.01f));
  auto pixelsPerUnit = [&](float areaW, float areaH) {
    return std::max(std::min(areaW / (2.0f * half.x), areaH / (2.0f * half.y)), 1e-3f);
  };
  float ppu = 0.0f;
  // The banner's strip is no part of the screen the scene is laid out in.
  const float room = std::clamp(banner, 0.0f, px.y * 0.5f);
  const float sideW = px.x - 2.0f * kColumn * p.scale, sideH = px.y - room - 2.0f * kEdge * p.scale;
  p.sideHud = px.x > px.y && sideH / (2.0f * half.y) * 2.0f * half.x <= sideW;
  if (p.sideHud)
    ppu = pixelsPerUnit(sideW, sideH);
  else
    ppu = pixelsPerUnit(px.x, px.y - room - 2.0f * kBand * p.scale);
  // Straight down, the ground shows screen height / ppu units tall.
  const float viewSlope = 2.0f * std::tan(glm::radians(fieldOfView) * 0.5f);
  const float fit = px.y / (viewSlope * ppu);
  // Beside a side HUD the field fills the height it is given, even nearer than the level's
  // own camera height; above and below a HUD it is never seen from nearer than that.
  const float least = Canvas::roundedAspect(px.x, px.y) >= 2.0f ? kTallHeight : p.sideHud ? 0.0f : levelHeight;
  p.cameraHeight = std::max(fit, least);
  p.lift = room / p.scale;
  // The point below the camera shows half the banner's height above the screen's middle.
  p.cameraShift = room * 0.5f * viewSlope * p.cameraHeight / px.y;
  return p;
}

void ScreenLayout::start() {
  for (const HomeItem& item : kHome) {
    std::vector<std::pair<Handle<Text>, int>> labels;  // the item's own label, or its buttons'
    if (GameObject* o = gameObject().findChild(item.path)) {
      if (Text* label = o->getComponent<Text>()) labels.emplace_back(label, label->fontSize());
      for (GameObject* c : o->children())
        if (GameObject* l = c->findChild("Label"))
          if (Text* label = l->getComponent<Text>()) labels.emplace_back(label, label->fontSize());
    }
    homeFontSizes_.push_back(std::move(labels));
  }
  for (const char* path : kCards)
    if (GameObject* card = gameObject().findChild(path)) {
      RectTransform& r = RectTransform::of(*card);
      cards_.push_back({path, r.anchorMin(), r.anchorMax()});
    }
  for (const char* path : kRows)
    if (GameObject* row = gameObject().findChild(path))
      for (GameObject* part : row->children()) {
        RectTransform& r = RectTransform::of(*part);
        Text* label = part->getComponent<Text>();
        rowParts_.push_back({&r, r.anchorMin(), r.anchorMax(), r.pivot(), r.anchoredPosition(), label,
                             label ? label->alignment() : TextAlignment::MiddleLeft});
      }
  apply();
}

void ScreenLayout::update() {
  Camera* cam = Camera::main(world());
  const bool cameraMoved = cam && cam->transform().localPosition().y != wantedHeight_;
  if (world().events().screenSize() != screen_ || cameraMoved || BannerStrip::room(world()) != banner_) apply();
  if (world().localisation().language() != language_) {
    language_ = world().localisation().language();
    mirrorRows(language_ == kRightToLeft);
  }
}

void ScreenLayout::apply() {
  screen_ = world().events().screenSize();
  banner_ = BannerStrip::room(world());
  Vec2 fieldSize{12.0f, 22.0f}, point{0.0f};
  float levelHeight = 20.0f;
  for (GameObject* o : world().roots())
    if (const LevelInfo* level = o->getComponent<LevelInfo>()) {
      fieldSize = level->fieldSize;
      point = level->camera.position;
      levelHeight = level->camera.height;
    }
  Camera* cam = Camera::main(world());
  const Plan p = plan(screen_, fieldSize, point, levelHeight, cam ? cam->fieldOfView() : 60.0f, banner_);
  if (auto* canvas = gameObject().getComponent<UiCanvas>()) canvas->scaler().setMatchWidthOrHeight(p.match);
  wantedHeight_ = p.cameraHeight;
  if (cam) {
    // The layout places the camera: the level controller's zero-length move to the tall-screen
    // height, which would land again a frame later, has nothing left to do.
    world().tweens().killAll(cam->gameObject());
    cam->transform().setLocalPosition({point.x, p.cameraHeight, point.y - p.cameraShift});
    ScreenSync::apply(world());
  }
  placeHud(p);
  placeByField(p);
  placeHome(p);
  narrowCards(p);
  language_ = world().localisation().language();
  mirrorRows(language_ == kRightToLeft);
}

void ScreenLayout::place(const std::string& path, const Place& p) {
  GameObject* o = gameObject().findChild(path);
  if (!o) return;
  RectTransform& r = RectTransform::of(*o);
  r.setAnchors(p.anchorMin, p.anchorMax);
  r.setPivot(p.pivot);
  r.setSizeDelta(p.size);
  r.setAnchoredPosition(p.position);
}

void ScreenLayout::placeHud(const Plan& p) {
  // Items held to the bottom edge stand on the banner instead.
  auto lifted = [&p](Place at) {
    if (at.anchorMin.y == 0.0f && at.anchorMax.y == 0.0f) at.position.y += p.lift;
    return at;
  };
  for (const HudItem& item : kHud) place(item.path, lifted(item.portrait));
  if (p.sideHud)
    for (const HudItem& item : kSideHud) place(item.path, lifted(item.portrait));
}

void ScreenLayout::placeByField(const Plan& p) {
  Camera* cam = Camera::main(world());
  if (!cam) return;
  Vec2 fieldSize{12.0f, 22.0f};
  for (GameObject* o : world().roots())
    if (const LevelInfo* level = o->getComponent<LevelInfo>()) fieldSize = level->fieldSize;
  // The field's width on screen, in interface units: long hints wrap inside it.
  const float fieldWidth = (cam->worldToScreenPoint({fieldSize.x * 0.5f, 0, 0}).x -
                            cam->worldToScreenPoint({-fieldSize.x * 0.5f, 0, 0}).x) /
                           p.scale;
  for (const FieldItem& item : kGuide) {
    const Vec2 at = cam->worldToScreenPoint({item.point.x, 0.0f, item.point.y}) / p.scale;
    const Vec2 size{std::min(item.size.x, std::max(fieldWidth - 40.0f, 150.0f)), item.size.y};
    place(item.path, corner(kBottomLeft, kCentre, at, size));
  }
}

std::optional<std::vector<float>> ScreenLayout::stackClear(const std::vector<Stacked>& boxes, float x, float bottom,
                                                           float top, float gap, const std::vector<Rect>& obstacles) {
  constexpr float kStep = 4.0f;  // the heights tried, in interface units
  if (boxes.empty()) return std::vector<float>{};
  if (top <= bottom) return std::nullopt;
  const int slots = static_cast<int>((top - bottom) / kStep) + 1;
  auto height = [&](int i) { return bottom + kStep * static_cast<float>(i); };
  auto clear = [&](const Stacked& b, float y) {
    if (y - b.size.y * 0.5f < bottom - 0.01f || y + b.size.y * 0.5f > top + 0.01f) return false;
    const Rect r{{x - b.size.x * 0.5f, y - b.size.y * 0.5f}, b.size};
    auto meets = [&r](const std::vector<Rect>& all) {
      for (const Rect& o : all) {
        const Rect i = r.intersect(o);
        if (i.size.x > 0.0f && i.size.y > 0.0f) return true;
      }
      return false;
    };
    return !meets(obstacles) && !(b.alsoClearOf && meets(*b.alsoClearOf));
  };
  // cost[k][i]: the least distance from their wishes of boxes 0..k with box k at height i;
  // from[k][i]: where box k-1 then sits.
  constexpr float kNone = std::numeric_limits<float>::infinity();
  std::vector<std::vector<float>> cost(boxes.size(), std::vector<float>(static_cast<std::size_t>(slots), kNone));
  std::vector<std::vector<int>> from(boxes.size(), std::vector<int>(static_cast<std::size_t>(slots), -1));
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    // The best place for the box above among heights i and higher.
    std::vector<float> bestAbove(static_cast<std::size_t>(slots) + 1, kNone);
    std::vector<int> whereAbove(static_cast<std::size_t>(slots) + 1, -1);
    if (k > 0)
      for (int i = slots - 1; i >= 0; --i) {
        const auto u = static_cast<std::size_t>(i);
        const bool better = cost[k - 1][u] < bestAbove[u + 1];
        bestAbove[u] = better ? cost[k - 1][u] : bestAbove[u + 1];
        whereAbove[u] = better ? i : whereAbove[u + 1];
      }
    for (int i = 0; i < slots; ++i) {
      const auto u = static_cast<std::size_t>(i);
      const float y = height(i);
      if (!clear(boxes[k], y)) continue;
      float before = 0.0f;
      if (k > 0) {
        const float least = y + (boxes[k - 1].size.y + boxes[k].size.y) * 0.5f + gap;
        const int above = std::max(0, static_cast<int>(std::ceil((least - bottom) / kStep - 1e-4f)));
        if (above >= slots) continue;
        before = bestAbove[static_cast<std::size_t>(above)];
        from[k][u] = whereAbove[static_cast<std::size_t>(above)];
      }
      if (before == kNone) continue;
      cost[k][u] = before + std::abs(y - boxes[k].wish);
    }
  }
  const auto& last = cost.back();
  const auto best = std::min_element(last.begin(), last.end());
  if (*best == kNone) return std::nullopt;
  std::vector<float> ys(boxes.size());
  int at = static_cast<int>(best - last.begin());
  for (std::size_t k = boxes.size(); k-- > 0;) {
    ys[k] = height(at);
    at = from[k][static_cast<std::size_t>(at)];
  }
  return ys;
}

// The home panel shows over the level: its texts go where none of the level's planes, drones
// or cannon is, and the title where no landing strip is either, over the field, as near the
// middle as they fit.
void ScreenLayout::placeHome(const Plan& p) {
  Camera* cam = Camera::main(world());
  if (!cam) return;
  Vec2 fieldSize{12.0f, 22.0f};
  std::vector<Vec3> fliers;
  std::vector<std::vector<Vec3>> strips;  // each strip's ground corners
  for (GameObject* o : world().roots()) {
    const LevelInfo* level = o->getComponent<LevelInfo>();
    if (!level) continue;
    fieldSize = level->fieldSize;
    for (GameObject* part : o->children()) {
      if (part->name() == "Tarmacs")
        for (GameObject* strip : part->children())
          if (const BoxCollider* box = strip->getComponent<BoxCollider>()) {
            const Vec3 h = box->halfExtents();
            std::vector<Vec3>& corners = strips.emplace_back();
            for (int k = 0; k < 4; ++k)
              corners.push_back(strip->transform().transformPoint({k & 1 ? h.x : -h.x, 0.0f, k & 2 ? h.z : -h.z}));
          }
      if (part->name() == "UAV" || part->name() == "Cannon") fliers.push_back(part->transform().position());
      if (part->name() == "Planes")
        for (GameObject* slot : part->children())
          if (slot->childCount() > 0) fliers.push_back(slot->child(0)->transform().position());
    }
  }
  auto toCanvas = [&](const Vec3& at) { return cam->worldToScreenPoint(at) / p.scale; };
  std::vector<Rect> obstacles;
  for (const Vec3& f : fliers) {
    Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at{f.x + (corner & 1 ? kFlierReach : -kFlierReach), corner & 2 ? kFlierTop : 0.0f,
                    f.z + (corner & 4 ? kFlierReach : -kFlierReach)};
      lo = glm::min(lo, toCanvas(at));
      hi = glm::max(hi, toCanvas(at));
    }
    obstacles.push_back(Rect::fromCorners(lo - Vec2(kHomeMargin), hi + Vec2(kHomeMargin)));
  }
  std::vector<Rect> stripBoxes;
  for (const std::vector<Vec3>& corners : strips) {
    Vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const Vec3& at : corners) {
      lo = glm::min(lo, toCanvas(at));
      hi = glm::max(hi, toCanvas(at));
    }
    stripBoxes.push_back(Rect::fromCorners(lo - Vec2(kHomeMargin), hi + Vec2(kHomeMargin)));
  }
  const Vec2 a = toCanvas({-fieldSize.x * 0.5f, 0, -fieldSize.y * 0.5f});
  const Vec2 b = toCanvas({fieldSize.x * 0.5f, 0, fieldSize.y * 0.5f});
  const Rect field = Rect::fromCorners(a, b);
  const float x = field.center().x, middle = field.center().y;
  // The play button and its caption together if they fit so, else each on its own; all three
  // smaller where a crowded field leaves no room at full size; as built when nothing fits.
  auto arrange = [&](float k, bool together) {
    struct Group {
      float top, bottom, width;
      std::vector<std::size_t> items;
    };
    std::vector<Group> groups;
    for (std::size_t i = 0; i < std::size(kHome); ++i) {
      const HomeItem& item = kHome[i];
      const float top = middle + item.offset * k + item.size.y * k * 0.5f, bottom = top - item.size.y * k;
      if (!(together && item.withAbove) || groups.empty()) groups.push_back({top, bottom, 0.0f, {}});
      Group& g = groups.back();
      g.top = std::max(g.top, top);
      g.bottom = std::min(g.bottom, bottom);
      g.width = std::max(g.width, item.size.x * k);
      g.items.push_back(i);
    }
    std::vector<Stacked> boxes;
    for (const Group& g : groups)
      boxes.push_back({{g.width, g.top - g.bottom}, (g.top + g.bottom) * 0.5f, g.items.front() == 0 ? &stripBoxes : nullptr});
    const auto ys = stackClear(boxes, x, field.min.y, field.max().y, kHomeGap * k, obstacles);
    if (!ys) return false;
    for (std::size_t g = 0; g < groups.size(); ++g)
      for (const std::size_t i : groups[g].items)
        placeHomeItem(i, {x, middle + kHome[i].offset * k + (*ys)[g] - boxes[g].wish}, k);
    return true;
  };
  for (const float k : kHomeScales)
    for (const bool together : {true, false})
      if (arrange(k, together)) return;
  for (std::size_t i = 0; i < std::size(kHome); ++i) placeHomeItem(i, {x, middle + kHome[i].offset}, 1.0f);
}

void ScreenLayout::placeHomeItem(std::size_t i, Vec2 centre, float k) {
  place(kHome[i].path, corner(kBottomLeft, kCentre, centre, kHome[i].size * k));
  // The title's plate sits behind it.
  if (i == 0) place("Home/Picture", corner(kBottomLeft, kCentre, centre, Vec2(kHome[0].size.x, kHome[0].size.y * 0.86f) * k));
  if (i >= homeFontSizes_.size()) return;
  for (const auto& [label, size] : homeFontSizes_[i])
    if (Text* t = label.get()) t->setFontSize(static_cast<int>(std::lround(static_cast<float>(size) * k)));
}

void ScreenLayout::narrowCards(const Plan& p) {
  const float keep = std::min(1.0f, kReferenceWidth / p.canvas.x);
  // Their heights are fractions of the screen above the banner.
  const float below = p.canvas.y > 0.0f ? p.lift / p.canvas.y : 0.0f;
  auto up = [below](float y) { return below + y * (1.0f - below); };
  for (const Card& c : cards_) {
    GameObject* card = gameObject().findChild(c.path);
    if (!card) continue;
    RectTransform::of(*card).setAnchors({0.5f + (c.anchorMin.x - 0.5f) * keep, up(c.anchorMin.y)},
                                        {0.5f + (c.anchorMax.x - 0.5f) * keep, up(c.anchorMax.y)});
  }
}

void ScreenLayout::mirrorRows(bool rightToLeft) {
  auto swapped = [](TextAlignment a) {
    switch (a) {
      case TextAlignment::UpperLeft: return TextAlignment::UpperRight;
      case TextAlignment::UpperRight: return TextAlignment::UpperLeft;
      case TextAlignment::MiddleLeft: return TextAlignment::MiddleRight;
      case TextAlignment::MiddleRight: return TextAlignment::MiddleLeft;
      case TextAlignment::LowerLeft: return TextAlignment::LowerRight;
      case TextAlignment::LowerRight: return TextAlignment::LowerLeft;
      default: return a;
    }
  };
  for (const RowPart& part : rowParts_) {
    RectTransform* r = part.rect.get();
    if (!r) continue;
    if (rightToLeft)
      r->set({1.0f - part.anchorMax.x, part.anchorMin.y}, {1.0f - part.anchorMin.x, part.anchorMax.y},
             {1.0f - part.pivot.x, part.pivot.y}, r->sizeDelta(), {-part.position.x, part.position.y});
    else
      r->set(part.anchorMin, part.anchorMax, part.pivot, r->sizeDelta(), part.position);
    if (Text* label = part.label.get()) label->setAlignment(rightToLeft ? swapped(part.align) : part.align);
  }
}

}  // namespace sky
