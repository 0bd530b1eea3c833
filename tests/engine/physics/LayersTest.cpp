// The layer table and masks that ray casts take.
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"

namespace sky {
namespace {

TEST(Layers, NamesAndIndicesGoBothWays) {
  for (const char* name : {"Default", "Ignore Raycast", "UI", "AirPlane"}) {
    SCOPED_TRACE(name);
    const int index = Layers::index(name);
    ASSERT_GE(index, 0);
    EXPECT_EQ(Layers::name(index), name);
  }
  EXPECT_EQ(Layers::index("Default"), 0);
  EXPECT_EQ(Layers::index("AirPlane"), Layers::kAirPlane);
  // Lookup is case-sensitive, and a name that is not in the table gives -1 rather than falling
  // back to layer 0.
  EXPECT_EQ(Layers::index("airplane"), -1);  // names are exact
  EXPECT_EQ(Layers::index(""), -1);
  // Index 3 is in range but has no name. 32 and -1 lie just outside the 0 to 31 range, and all
  // three give an empty string.
  EXPECT_EQ(Layers::name(3), "");
  EXPECT_EQ(Layers::name(32), "");
  EXPECT_EQ(Layers::name(-1), "");
}

TEST(Layers, MasksHoldTheNamedLayersOnly) {
  // The unknown name adds no bit and does not spoil the other two.
  const LayerMask mask = LayerMask::of({"AirPlane", "UI", "NoSuchLayer"});
  EXPECT_EQ(mask, LayerMask::layer(Layers::kAirPlane) | LayerMask::layer(Layers::kUI));
  EXPECT_TRUE(mask.contains(Layers::kAirPlane));
  EXPECT_FALSE(mask.contains(Layers::kDefault));
  EXPECT_FALSE(LayerMask::everything().contains(32));
  EXPECT_TRUE(LayerMask::everything().contains(31));
  // An index beyond the 32 bits gives an empty mask rather than wrapping round to some other
  // layer.
  EXPECT_EQ(LayerMask::layer(40).bits(), 0u);
  EXPECT_EQ(LayerMask().bits(), 0u);
}

}  // namespace
}  // namespace sky
