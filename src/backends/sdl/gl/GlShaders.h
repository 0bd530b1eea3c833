// GLSL sources of the renderer's two programs: lit meshes, and flat sprites (lines,
// shadows, particles, the interface).
#pragma once

namespace sky::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace sky::shaders
