// The eighteen plane skins as composite models, built from each skin's look (SkinLook): the
// same kind of wing, tail, nose and engines and the same livery as the skin's picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/look/SkinLook.h"

namespace sky {

class GameObject;
class World;

// Adds the model parts of skin `skin` (0..17) below `plane`, nose along +z.
// Without a lane (the shop's preview) the plane wears the skin's own main and second colour.
// In a lane the body (fuselage, wings, tailplane) takes the lane's colour `lane`, so the plane
// reads as the colour of its strip, and keeps the skin's kind, livery and second colour; the
// shape of colour `mark` ("Red", "Blue"...; none when empty) lies on top of both wings.
// The last part added is the fuselage, which stays on the plane when it breaks apart.
void buildPlaneModel(World& world, GameObject& plane, int skin, std::optional<Vec4> lane = std::nullopt,
                     std::string_view mark = {});

// Builds a plane's model parts when the plane is first shown, so the hidden skins
// of every slot cost a level load almost nothing.
class PlaneModelOnShow : public Component {
 public:
  // In the skin's own colours.
  explicit PlaneModelOnShow(int skin) : skin_(skin) {}
  // In the colour of lane `lane`, with the lane's mark.
  PlaneModelOnShow(int skin, const Vec4& lane, std::string mark = {})
      : skin_(skin), lane_(lane), mark_(std::move(mark)) {}

 protected:
  void awake() override;

 private:
  int skin_;
  std::optional<Vec4> lane_;
  std::string mark_;
};

}  // namespace sky
