// The eighteen plane skins as composite models: each a different shape and
// livery, all painted mostly in the plane's colour so the colour reads at a glance.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace sky {

class GameObject;
class World;

inline constexpr int kSkinCount = 18;

// Adds the model parts of skin `skin` (0..17) below `plane`, nose along +z, with the
// shape of colour `mark` ("Red", "Blue"...; none when empty) on top of both wings.
// The last part added is the fuselage, which stays on the plane when it breaks apart.
void buildPlaneModel(World& world, GameObject& plane, int skin, const Vec4& colour, std::string_view mark = {});

// Builds a plane's model parts when the plane is first shown, so the hidden skins
// of every slot cost a level load almost nothing.
class PlaneModelOnShow : public Component {
 public:
  PlaneModelOnShow(int skin, const Vec4& colour, std::string mark = {})
      : skin_(skin), colour_(colour), mark_(std::move(mark)) {}

 protected:
  void awake() override;

 private:
  int skin_;
  Vec4 colour_;
  std::string mark_;
};

}  // namespace sky
