/*
 * Walks an object and its active descendants, carries each enabled provider's box into the root
 * object's local space and merges them into one.
 */
#include "engine/physics/LocalBounds.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/BoundsProvider.h"

namespace sky {

namespace {
void collect(const GameObject& at, const Mat4& worldToRoot, std::optional<Bounds>& out) {
  if (!at.activeInHierarchy()) return;
  const Mat4 toRoot = worldToRoot * at.transform().localToWorld();
  for (const auto& c : at.components()) {
    if (c->destroyed() || !c->enabled()) continue;
    const auto* provider = dynamic_cast<const BoundsProvider*>(c.get());
    if (!provider) continue;
    const Bounds b = provider->localBounds().transformed(toRoot);
    // The empty optional stands for "nothing yet": the first box is taken as it is, because
    // merging it into a default box would pull the origin into the result.
    if (out)
      out->encapsulate(b);
    else
      out = b;
  }
  for (const GameObject* child : at.children()) collect(*child, worldToRoot, out);
}
}  // namespace

Bounds LocalBounds::of(const GameObject& object) {
  std::optional<Bounds> found;
  collect(object, object.transform().worldToLocal(), found);
  return found.value_or(Bounds{Vec3(0.0f), Vec3(0.5f)});
}

}  // namespace sky
