#include "backends/sdl/gl/GlShaders.h"

namespace sky::shaders {

const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// One sun and a sky/ground ambient, in linear light. Colours arrive already linear (gamma
// 2, done once on the CPU) and leave through a square root: cheap on software GL, where
// pow() per pixel is what costs. Matte surfaces (floors, strips) skip the view-dependent terms.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
uniform vec3 uBase;
uniform float uAlpha;
uniform vec3 uEmission;
uniform float uShininess;
uniform int uLit;
uniform vec3 uSunDirection;
uniform vec3 uSunColour;
uniform vec3 uSkyColour;
uniform vec3 uGroundColour;
uniform vec3 uCameraPosition;
out vec4 outColour;
void main() {
  vec3 colour = uBase;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float ndl = dot(n, uSunDirection);
    float diffuse = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);  // wrapped: a soft terminator
    vec3 ambient = mix(uGroundColour, uSkyColour, 0.5 + 0.5 * n.y);
    colour = uBase * (ambient + uSunColour * diffuse);
    if (uShininess > 0.12) {
      vec3 v = normalize(uCameraPosition - vWorld);
      vec3 h = normalize(v + uSunDirection);
      float gloss = mix(6.0, 90.0, uShininess);
      float highlight = pow(max(dot(n, h), 0.0), gloss) * uShininess * smoothstep(0.0, 0.25, ndl);
      float edge = 1.0 - max(dot(n, v), 0.0);
      edge *= edge;
      colour += uSunColour * highlight * 0.5 + (0.18 * edge * edge) * uSkyColour;
    }
  }
  colour += uEmission;
  outColour = vec4(sqrt(max(colour, vec3(0.0))), uAlpha);
}
)";

const char* const kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aShape;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColour;
out vec2 vShape;
void main() {
  vUv = aUv;
  vColour = aColour;
  vShape = aShape;
  gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Shape 0: flat colour. 1: a soft disc, uv from -1 to 1 across it, y the edge's softness.
// 2: a premultiplied texture tinted by the colour. Output is premultiplied.
const char* const kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
in vec2 vShape;
uniform sampler2D uTexture;
out vec4 outColour;
void main() {
  vec4 c = vec4(vColour.rgb * vColour.a, vColour.a);
  if (vShape.x > 1.5) {
    c *= texture(uTexture, vUv);
  } else if (vShape.x > 0.5) {
    float d = length(vUv);
    float soft = max(vShape.y, 0.02);
    c *= 1.0 - smoothstep(1.0 - soft, 1.0, d);
  }
  if (c.a < 0.002) discard;
  outColour = c;
}
)";

}  // namespace sky::shaders
