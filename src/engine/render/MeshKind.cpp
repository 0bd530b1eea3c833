/*
 * Turns a mesh kind into a lowercase literal that stays valid for the whole run.
 */
#include "engine/render/MeshKind.h"

namespace sky {

std::string_view meshKindName(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box: return "box";
    case MeshKind::Cylinder: return "cylinder";
    case MeshKind::Sphere: return "sphere";
    case MeshKind::Cone: return "cone";
    case MeshKind::Capsule: return "capsule";
    case MeshKind::Quad: return "quad";
    case MeshKind::Plane: return "plane";
    case MeshKind::Triangle: return "triangle";
    case MeshKind::Diamond: return "diamond";
  }
  // Only a value cast from outside the enumerators gets here.
  return "unknown";
}

}  // namespace sky
