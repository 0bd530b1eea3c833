// Material slots (a pillar's look is slot 2, copied in from another material), the slot
// that shows, and the world box of a model built from several renderers.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/Colour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererBounds.h"

namespace sky {
namespace {

// Slots are stone 0, rim 1 and safe 2. The reference is to a component inside w, so w has to
// outlive its use.
MeshRenderer& pillar(World& w) {
  return w.createObject("pillar").addComponent<MeshRenderer>(
      MeshKind::Cylinder, Vec3(1, 2, 1),
      std::vector<Material>{Material::lit("stone", hexColour(0x888888)), Material::lit("rim", hexColour(0x666666)),
                            Material::lit("safe", hexColour(0x3CC46B))});
}

TEST(MeshRenderer, SetMaterialCopiesEveryPropertyIntoThatSlotOnly) {
  World w;
  MeshRenderer& r = pillar(w);
  Material danger = Material::lit("danger", hexColour(0xE84A4A), 0.8f);
  // Emission is not among the values given to lit, so the copy has more than name, colour and the
  // third argument to carry over.
  danger.emission = Vec3(0.3f, 0.0f, 0.0f);
  r.setMaterial(2, danger);
  EXPECT_EQ(r.material(2), danger);
  EXPECT_EQ(r.material(0).name, "stone");
  EXPECT_EQ(r.material(1).name, "rim");
  danger.colour = hexColour(0x000000);  // a copy: later edits of the source do not show
  EXPECT_EQ(r.material(2).colour, hexColour(0xE84A4A));
}

TEST(MeshRenderer, SetMaterialBeyondTheSlotsAddsSlots) {
  World w;
  MeshRenderer& r = w.createObject("box").addComponent<MeshRenderer>();
  ASSERT_EQ(r.materialCount(), 1);
  // Writing slot 2 of a one-slot renderer grows the list to three; slot 1, which nobody set, is
  // filled with a default Material.
  r.setMaterial(2, Material::unlit("mark", hexColour(0xF2C232)));
  ASSERT_EQ(r.materialCount(), 3);
  EXPECT_EQ(r.material(2).name, "mark");
  EXPECT_EQ(r.material(1), Material{});
  // A negative slot is ignored without an exception and adds nothing, while reading past the last
  // slot throws.
  r.setMaterial(-1, Material::unlit("ignored", Vec4(0.0f)));
  EXPECT_EQ(r.materialCount(), 3);
  EXPECT_THROW(r.material(3), std::out_of_range);
}

TEST(MeshRenderer, TheLastOpaqueSlotAndTranslucentOnesAfterItShow) {
  const Vec4 opaque = hexColour(0x3A7BEA), glass = hexColour(0xFFFFFF, 0.4f);
  struct Case {
    std::vector<Vec4> slots;
    // Index of the last opaque slot, or 0 when there is none. In opaque, glass, opaque, glass,
    // glass it is 2: the glass at 1 comes before that slot and is hidden, the glass at 3 and 4
    // shows over it.
    int firstVisible;
  } cases[] = {
      {{opaque}, 0},
      {{opaque, opaque, opaque}, 2},
      {{opaque, opaque, glass}, 1},
      {{glass, glass}, 0},
      {{opaque, glass, opaque, glass, glass}, 2},
  };
  World w;
  MeshRenderer& r = w.createObject("m").addComponent<MeshRenderer>();
  for (const Case& c : cases) {
    std::vector<Material> slots;
    for (const Vec4& colour : c.slots) slots.push_back(Material::lit("", colour));
    // One renderer serves each case, so this has to replace the earlier slots, not add to them:
    // two glass slots must answer 0 even after a case with opaque ones.
    r.setMaterials(slots);
    EXPECT_EQ(r.firstVisibleSlot(), c.firstVisible) << c.slots.size() << " slots";
  }
}

TEST(RendererBounds, CoverAModelOfSeveralPartsInWorldSpace) {
  World w;
  GameObject& plane = w.createObject("plane");
  plane.transform().setPosition({10, 1.5f, 0});
  plane.transform().setEulerAngles({0, 90, 0});  // nose (+z) now points along +x
  GameObject& body = w.createObject("body", &plane);
  body.addComponent<MeshRenderer>(MeshKind::Capsule, Vec3(0.4f, 2.0f, 0.4f), std::vector<Material>{});
  body.transform().setLocalEulerAngles({90, 0, 0});  // capsule axis y laid along the nose
  GameObject& wing = w.createObject("wing", &plane);
  // The centre offset of 0.2 along the nose becomes world x, so the wing covers x from 9.95 to
  // 10.45, within the capsule's 9 to 11, and does not affect the x checks.
  wing.addComponent<MeshRenderer>(MeshKind::Box, Vec3(2.4f, 0.1f, 0.5f), std::vector<Material>{})
      .setCentre({0, 0, 0.2f});

  const std::optional<Bounds> b = RendererBounds::world(plane);
  // Fatal on failure, as the lines below dereference b.
  ASSERT_TRUE(b);
  EXPECT_NEAR(b->min().x, 9.0f, 1e-4f);   // the capsule's 2 units along x
  EXPECT_NEAR(b->max().x, 11.0f, 1e-4f);
  EXPECT_NEAR(b->min().z, -1.2f, 1e-4f);  // the wing's span, now across z
  EXPECT_NEAR(b->max().z, 1.2f, 1e-4f);
  // The capsule's 0.4 width round the plane's y of 1.5; the wing is only 0.1 thick and stays
  // inside it.
  EXPECT_NEAR(b->min().y, 1.3f, 1e-4f);
  EXPECT_NEAR(b->max().y, 1.7f, 1e-4f);

  // An inactive object drops out of the box, which leaves the capsule's half width of 0.2 as the
  // reach in z.
  wing.setActive(false);
  EXPECT_NEAR(RendererBounds::world(plane)->max().z, 0.2f, 1e-4f);
  // With no renderer at all the answer is an empty optional, not a box of no size.
  EXPECT_FALSE(RendererBounds::world(w.createObject("empty")));
}

}  // namespace
}  // namespace sky
