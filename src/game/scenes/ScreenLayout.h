// Fits the level scene to the window, at start, after every resize and when the banner
// comes or goes: the interface scale, the camera height that shows the whole field clear of
// the HUD, the HUD in bands above and below the field (portrait) or in columns beside it
// (landscape), all of it above the banner's strip, the first-level hints placed by the
// field, and the home panel's texts clear of the fliers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/look/UiKit.h"

namespace sky {

class Text;

class ScreenLayout : public Behaviour {
 public:
  // Interface units the layout is drawn in: the canvas always holds a centred box of this size.
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;
  // Portrait: the HUD's band at the top and at the bottom, in interface units.
  static constexpr float kBand = 235.0f;
  // Landscape: the HUD's column at each side, in interface units.
  static constexpr float kColumn = 620.0f;
  // Landscape: room left above and below the field, in interface units.
  static constexpr float kEdge = 16.0f;
  // Tall screens (height / width >= 2) see the field from at least this height.
  static constexpr float kTallHeight = 24.4f;

  // What a screen shape gets.
  struct Plan {
    float match = 0.0f;         // the scaler's width/height match: 0 width, 1 height
    float scale = 1.0f;         // screen pixels per interface unit
    Vec2 canvas{0.0f};          // the screen in interface units
    bool sideHud = false;       // the HUD beside the field rather than above and below it
    float cameraHeight = 20.0f;
    float lift = 0.0f;          // interface units the bottom items stand above the screen's bottom edge
    float cameraShift = 0.0f;   // world units the camera moves down the field (-z), so the field is
                                // centred in the screen above the banner
  };
  // `screen` in pixels; the field's size and the point below the camera on the ground;
  // `levelHeight` the level's own camera height; `fieldOfView` vertical, in degrees;
  // `banner` the pixels at the bottom of the screen that the banner takes.
  static Plan plan(Vec2 screen, Vec2 fieldSize, Vec2 cameraPoint, float levelHeight, float fieldOfView,
                   float banner = 0.0f);

  // Lays everything out for the current screen now.
  void apply();

  // A column of boxes centred on one x, top to bottom: their sizes and the centre heights
  // they would rather have. Gives centre heights inside [bottom, top], in the same order with
  // at least `gap` between neighbours, clear of every obstacle and as near their wishes as can
  // be; nothing when no such column exists.
  struct Stacked {
    Vec2 size;
    float wish;
    const std::vector<Rect>* alsoClearOf = nullptr;  // obstacles for this box alone
  };
  static std::optional<std::vector<float>> stackClear(const std::vector<Stacked>& boxes, float x, float bottom,
                                                      float top, float gap, const std::vector<Rect>& obstacles);

 protected:
  void start() override;
  void update() override;

 private:
  struct Card {
    std::string path;
    Vec2 anchorMin, anchorMax;  // as built: x is narrowed to the reference width
  };
  void placeHud(const Plan& plan);
  void placeByField(const Plan& plan);
  void placeHome(const Plan& plan);
  // Home text `i` centred at `centre` (interface units), at `k` times its full size.
  void placeHomeItem(std::size_t i, Vec2 centre, float k);
  void narrowCards(const Plan& plan);
  // Rows of the panels read right to left in Arabic: their parts swap sides.
  void mirrorRows(bool rightToLeft);
  void place(const std::string& path, const ui::Place& p);

  Vec2 screen_{0.0f};
  float banner_ = 0.0f;  // the banner's pixels the layout was made for
  float wantedHeight_ = 0.0f;
  std::vector<Card> cards_;
  std::vector<std::vector<std::pair<Handle<Text>, int>>> homeFontSizes_;  // the home labels' sizes as built,
                                                                        // in kHome's order
  // A row's part as built, left to right.
  struct RowPart {
    Handle<RectTransform> rect;
    Vec2 anchorMin, anchorMax, pivot, position;
    Handle<Text> label;
    TextAlignment align{};
  };
  std::vector<RowPart> rowParts_;
  std::string language_;   // the language the rows were laid out for
};

}  // namespace sky
