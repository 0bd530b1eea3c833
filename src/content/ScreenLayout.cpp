#include "content/ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "content/LevelInfo.h"
#include "content/ScreenSync.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "shell/Canvas.h"

namespace sky {

namespace {

using ui::Place;

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottom{0.5f, 0},
    kBottomRight{1, 0}, kCentre{0.5f, 0.5f}, kMiddleLeft{0, 0.5f};

Place corner(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) { return Place{anchor, anchor, pivot, position, size}; }

// Where each HUD item sits. Portrait: every item inside the bands of kBand units at the top
// and the bottom of the screen, on a canvas at least kReferenceWidth wide.
struct HudItem {
  const char* path;
  Place portrait;
};
const HudItem kHud[] = {
    // Top left: the balance, and free coins below it.
    {"HUD/CoinBack", corner(kTopLeft, kTopLeft, {24, -24}, {300, 96})},
    {"HUD/CoinIcon", corner(kTopLeft, kCentre, {74, -72}, {84, 84})},
    {"HUD/Coin", corner(kTopLeft, kMiddleLeft, {126, -72}, {190, 80})},
    {"FreeCoinsButton", corner(kTopLeft, kTopLeft, {24, -134}, {270, 90})},
    // Top centre: the level.
    {"HUD/LevelWord", corner(kTop, kCentre, {0, -52}, {260, 56})},
    {"HUD/LevelNumber", corner(kTop, kCentre, {0, -132}, {260, 96})},
    // Top right: the keys, and below them settings, missions and the shop.
    {"HUD/Keys", corner(kTopRight, kTopRight, {-36, -32}, {260, 80})},
    {"SettingButton", corner(kTopRight, kTopRight, {-270, -128}, {104, 104})},
    {"MissionButton", corner(kTopRight, kTopRight, {-150, -128}, {104, 104})},
    {"ShopButton", corner(kTopRight, kTopRight, {-30, -128}, {104, 104})},
    // Bottom: the language switch, the coins advert and the redo.
    {"LanguageBack", corner(kBottom, kCentre, {-215, 180}, {76, 76})},
    {"HUD/LanguageText", corner(kBottom, kCentre, {0, 180}, {300, 60})},
    {"LanguageNext", corner(kBottom, kCentre, {215, 180}, {76, 76})},
    {"AdWatchButton", corner(kBottomLeft, kBottomLeft, {24, 24}, {470, 100})},
    {"RedoButton", corner(kBottomRight, kBottomRight, {-24, 24}, {300, 100})},
};
// Landscape: the field takes the middle, so what sat in the middle moves into a column of
// kColumn units: the level under the top right buttons, the language switch over the advert.
const HudItem kSideHud[] = {
    {"HUD/LevelWord", corner(kTopRight, kCentre, {-166, -276}, {260, 56})},
    {"HUD/LevelNumber", corner(kTopRight, kCentre, {-166, -356}, {260, 96})},
    {"LanguageBack", corner(kBottomLeft, kCentre, {62, 180}, {76, 76})},
    {"HUD/LanguageText", corner(kBottomLeft, kCentre, {266, 180}, {300, 60})},
    {"LanguageNext", corner(kBottomLeft, kCentre, {470, 180}, {76, 76})},
};

// The first level's hints, at points of the field (x, z): the hand over the path just
// ahead of the plane, the drawing hint below the plane, the others over the far half.
struct FieldItem {
  const char* path;
  Vec2 point;
  Vec2 size;
};
const FieldItem kGuide[] = {
    {"GuidePanel/Hand", {0.8f, -4.2f}, {150, 150}},
    {"GuidePanel/Tip", {0.0f, -8.5f}, {900, 120}},
    {"GuidePanel/MissileTip", {0.0f, 7.0f}, {900, 120}},
    {"GuidePanel/UfoTip", {0.0f, 5.1f}, {900, 120}},
};

// Panel cards laid out against the whole screen: on a wide screen they keep the width
// they have on a portrait one.
const char* const kCards[] = {"SettingPanel/Card", "SkinPanel/Plane/gameObject", "GiftPanel/Card"};

}  // namespace

ScreenLayout::Plan ScreenLayout::plan(Vec2 screen, Vec2 fieldSize, Vec2 cameraPoint, float levelHeight,
                                      float fieldOfView) {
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
  const float sideW = px.x - 2.0f * kColumn * p.scale, sideH = px.y - 2.0f * kEdge * p.scale;
  p.sideHud = px.x > px.y && sideH / (2.0f * half.y) * 2.0f * half.x <= sideW;
  if (p.sideHud)
    ppu = pixelsPerUnit(sideW, sideH);
  else
    ppu = pixelsPerUnit(px.x, px.y - 2.0f * kBand * p.scale);
  // Straight down, the ground shows screen height / ppu units tall.
  const float fit = px.y / (2.0f * std::tan(glm::radians(fieldOfView) * 0.5f) * ppu);
  const float least = Canvas::roundedAspect(px.x, px.y) >= 2.0f ? kTallHeight : levelHeight;
  p.cameraHeight = std::max(fit, least);
  return p;
}

void ScreenLayout::start() {
  for (const char* path : kCards)
    if (GameObject* card = gameObject().findChild(path)) {
      RectTransform& r = RectTransform::of(*card);
      cards_.push_back({path, r.anchorMin(), r.anchorMax()});
    }
  apply();
}

void ScreenLayout::update() {
  Camera* cam = Camera::main(world());
  const bool cameraMoved = cam && cam->transform().localPosition().y != wantedHeight_;
  if (world().events().screenSize() != screen_ || cameraMoved) apply();
}

void ScreenLayout::apply() {
  screen_ = world().events().screenSize();
  Vec2 fieldSize{12.0f, 22.0f}, point{0.0f};
  float levelHeight = 20.0f;
  for (GameObject* o : world().roots())
    if (const LevelInfo* level = o->getComponent<LevelInfo>()) {
      fieldSize = level->fieldSize;
      point = level->camera.position;
      levelHeight = level->camera.height;
    }
  Camera* cam = Camera::main(world());
  const Plan p = plan(screen_, fieldSize, point, levelHeight, cam ? cam->fieldOfView() : 60.0f);
  if (auto* canvas = gameObject().getComponent<UiCanvas>()) canvas->scaler().setMatchWidthOrHeight(p.match);
  wantedHeight_ = p.cameraHeight;
  if (cam) {
    const Vec3 at = cam->transform().localPosition();
    cam->transform().setLocalPosition({at.x, p.cameraHeight, at.z});
    ScreenSync::apply(world());
  }
  placeHud(p.sideHud);
  placeByField(p);
  narrowCards(p);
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

void ScreenLayout::placeHud(bool sideHud) {
  for (const HudItem& item : kHud) place(item.path, item.portrait);
  if (sideHud)
    for (const HudItem& item : kSideHud) place(item.path, item.portrait);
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

void ScreenLayout::narrowCards(const Plan& p) {
  const float keep = std::min(1.0f, kReferenceWidth / p.canvas.x);
  for (const Card& c : cards_) {
    GameObject* card = gameObject().findChild(c.path);
    if (!card) continue;
    RectTransform::of(*card).setAnchors({0.5f + (c.anchorMin.x - 0.5f) * keep, c.anchorMin.y},
                                        {0.5f + (c.anchorMax.x - 0.5f) * keep, c.anchorMax.y});
  }
}

}  // namespace sky
