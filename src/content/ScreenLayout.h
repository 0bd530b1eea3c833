// Fits the level scene to the window, at start and after every resize: the interface
// scale, the camera height that shows the whole field clear of the HUD, the HUD in bands
// above and below the field (portrait) or in columns beside it (landscape), the
// first-level hints placed by the field, and the home panel's texts clear of the fliers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/UiKit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

namespace sky {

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
  static constexpr float kEdge = 40.0f;
  // Tall screens (height / width >= 2) see the field from at least this height.
  static constexpr float kTallHeight = 24.4f;

  // What a screen shape gets.
  struct Plan {
    float match = 0.0f;         // the scaler's width/height match: 0 width, 1 height
    float scale = 1.0f;         // screen pixels per interface unit
    Vec2 canvas{0.0f};          // the screen in interface units
    bool sideHud = false;       // the HUD beside the field rather than above and below it
    float cameraHeight = 20.0f;
  };
  // `screen` in pixels; the field's size and the point below the camera on the ground;
  // `levelHeight` the level's own camera height; `fieldOfView` vertical, in degrees.
  static Plan plan(Vec2 screen, Vec2 fieldSize, Vec2 cameraPoint, float levelHeight, float fieldOfView);

  // Lays everything out for the current screen now.
  void apply();

  // A column of boxes centred on one x, top to bottom: their sizes and the centre heights
  // they would rather have. Gives centre heights inside [bottom, top], in the same order with
  // at least `gap` between neighbours, clear of every obstacle and as near their wishes as can
  // be; nothing when no such column exists.
  struct Stacked {
    Vec2 size;
    float wish;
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
  void placeHud(bool sideHud);
  void placeByField(const Plan& plan);
  void placeHome(const Plan& plan);
  void narrowCards(const Plan& plan);
  void place(const std::string& path, const ui::Place& p);

  Vec2 screen_{0.0f};
  float wantedHeight_ = 0.0f;
  std::vector<Card> cards_;
};

}  // namespace sky
