/*
 * Moves the local box of each enabled mesh into world space and joins the results into one.
 */
#include "engine/render/RendererBounds.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace sky {

std::optional<Bounds> RendererBounds::world(const GameObject& root) {
  std::optional<Bounds> out;
  for (const MeshRenderer* r : root.getComponentsInChildren<MeshRenderer>()) {
    if (!r->enabled()) continue;
    const Bounds b = r->localBounds().transformed(r->transform().localToWorld());
    // The first box starts the union, so no default box stretches it.
    if (out)
      out->encapsulate(b);
    else
      out = b;
  }
  return out;
}

}  // namespace sky
