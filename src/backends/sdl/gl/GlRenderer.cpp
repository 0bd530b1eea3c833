#include "backends/sdl/gl/GlRenderer.h"

#include "backends/sdl/gl/GlApi.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "backends/sdl/gl/GlInterfacePainter.h"
#include "backends/sdl/gl/GlMeshCache.h"
#include "backends/sdl/gl/GlProgram.h"
#include "backends/sdl/gl/GlProgramCache.h"
#include "backends/sdl/gl/GlShaders.h"
#include "backends/sdl/gl/GlSpriteBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LineRibbon.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransform.h"

namespace sky {

namespace {

using Vertex = GlSpriteBatch::Vertex;

// The light of the field: a warm sun high over the right shoulder, a cool sky above.
const Vec3 kSunDirection = glm::normalize(Vec3(0.35f, 1.0f, -0.45f));
constexpr Vec3 kSunColour{0.62f, 0.6f, 0.56f};    // linear
constexpr Vec3 kSkyColour{0.46f, 0.5f, 0.56f};    // linear, light from above
constexpr Vec3 kGroundColour{0.22f, 0.26f, 0.3f}; // linear, light bounced from below
// Behind everything: a soft sky gradient (sRGB).
constexpr Vec4 kBackdropTop{0.74f, 0.91f, 0.95f, 1.0f};
constexpr Vec4 kBackdropBottom{0.47f, 0.79f, 0.86f, 1.0f};
// Ground shadows: a deep blue, never black.
constexpr Vec4 kShadowColour{0.05f, 0.17f, 0.29f, 1.0f};
constexpr float kShadowLift = 0.035f;  // above the ground, below nothing that flies
constexpr float kLineLift = 0.01f;

// sRGB to linear light, with the gamma of 2 the mesh shader undoes.
Vec3 toLinear(const Vec3& c) { return c * c; }

bool closedMesh(MeshKind k) {
  return k != MeshKind::Plane && k != MeshKind::Quad && k != MeshKind::Triangle && k != MeshKind::Diamond;
}

// Software GL compiles a shader variant for each mix of depth and blend state the first time
// it is drawn with, so the sprite draws share three: flat over everything (backdrop,
// interface), see-through over the field without hiding each other (shadows, particles),
// and lines.
void overEverything() {
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void overTheField() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Leaves the depth state as the meshes expect it.
void depthDefaults() {
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace

struct GlRenderer::Impl {
  Impl(int w, int h, int windowSamples, const std::filesystem::path& programFolder)
      : programs(programFolder),
        meshProgram(shaders::kMeshVertex, shaders::kMeshFragment, &programs),
        spriteProgram(shaders::kSpriteVertex, shaders::kSpriteFragment, &programs),
        painter(spriteProgram, batch),
        ownSmoothing(windowSamples == 0) {
    resize(w, h);
  }
  ~Impl() {
    if (lastFrame) glDeleteSync(lastFrame);
    releaseTarget();
  }

  // Drawing targets.
  void resize(int w, int h);
  void makeTarget();
  void releaseTarget();
  // `smooth`: into the multisampled buffer (made now if it is not), when the window has none.
  // `clearColour` false: the colour is left, for a frame whose opaque floor covers every sample.
  void beginTarget(bool smooth, bool clearColour = true);
  void endTarget();

  // The frame's contents, gathered in tree order. Below an object with an overlay camera,
  // meshes and particle effects go to that camera's lists (`overlay`, an index into
  // `overlays`) and nothing else is gathered: the main picture leaves the whole subtree out.
  void gather(GameObject& object, int overlay = -1);
  void backdrop();
  // The same sky, drawn after the opaque meshes, where none of them is.
  void skyBehindTheField();
  // The opaque flat mesh of the opaque pass (the level's ground) that covers every pixel, so
  // no sky shows, or none: its four corners lie between the near and far planes and the
  // screen lies inside the four-sided shape they make on it.
  const MeshRenderer* opaqueFloorCoversScreen(const Mat4& viewProjection) const;
  // The mesh program with the camera and the scene's light, shared by meshes and debris.
  void useMeshProgram(const Mat4& viewProjection, const Vec3& eye);
  void meshPassState(bool translucent);
  // Returns how many renderers the opaque pass went through (none for the translucent one).
  // `last`: drawn after the other opaque meshes (the floor under them all, so that software
  // GL's early depth test spares its hidden samples).
  int drawMeshes(const std::vector<const MeshRenderer*>& list, const Mat4& viewProjection, const Vec3& eye,
                 bool translucentPass, const MeshRenderer* last = nullptr);
  void drawMesh(const MeshRenderer& r, const Material& m);
  void drawShadows(const Mat4& viewProjection);
  void drawLines(const Mat4& viewProjection);
  void drawParticles(const Mat4& viewProjection, const Mat4& view, const Vec3& eye);
  Mat4 shakeOffset(float seconds);
  // Each shown overlay camera's meshes and particles, inside its interface item, over the interface.
  void drawOverlays();
  // Software GL makes a shader variant for each mix of program and state the first time it
  // draws with it, tens of milliseconds for the field's mixes. A frame with no field (the
  // start-up screen) draws a speck with some of them under the backdrop, a few a frame so
  // that no frame of it stalls, and the first frame of a level finds them all made.
  void warmPipelines();

  GlProgramCache programs;
  GlProgram meshProgram;
  GlProgram spriteProgram;
  GlMeshCache meshes;
  GlSpriteBatch batch;
  GlInterfacePainter painter;
  int width = 1, height = 1;
  bool ownSmoothing;
  GLuint fbo = 0, colourBuffer = 0, depthBuffer = 0;
  bool drawingToTarget = false;  // this frame goes into fbo
  bool firstFrameDrawn = false;
  float groundHeight = 0.0f;
  bool skyUnderEverything = false;
  float viewHandedness = 1.0f;  // sign of the view's determinant
  float shakeLeft = 0.0f, shakeLength = 0.0f, shakeClock = 0.0f;
  Stats stats;

  std::vector<const MeshRenderer*> renderers;
  std::vector<const LineRenderer*> lines;
  std::vector<const ParticleEffect*> effects;

  // Translucent mesh slots of one pass, kept between frames for their capacity.
  struct Layer {
    const MeshRenderer* r;
    int slot;
    float distance;
  };
  std::vector<Layer> layers;

  // Overlay cameras shown this frame, the first `overlayCount` of `overlays`; entries past it
  // are kept from earlier frames so their lists keep their capacity.
  struct Overlay {
    Camera* camera = nullptr;
    std::vector<const MeshRenderer*> renderers;
    std::vector<const ParticleEffect*> effects;
  };
  std::vector<Overlay> overlays;
  int overlayCount = 0;
  GLsync lastFrame = nullptr;  // the previous frame's end, waited for before the next is drawn
  int fieldlessFrames = 0;  // frames drawn without a camera, until the pipelines are warm
  int warmSteps = 0;        // of kWarmSteps
  static constexpr int kWarmSteps = 5;
};

void GlRenderer::Impl::resize(int w, int h) {
  width = std::max(w, 1);
  height = std::max(h, 1);
  releaseTarget();  // made again, at the new size, by the next frame that uses it
}

void GlRenderer::Impl::makeTarget() {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  const GLsizei samples = std::min<GLint>(4, maxSamples);
  if (samples < 2) {
    ownSmoothing = false;
    return;
  }
  glGenRenderbuffers(1, &colourBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, colourBuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colourBuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    releaseTarget();
    ownSmoothing = false;  // draw straight into the window, edges unsmoothed
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Impl::releaseTarget() {
  if (fbo) glDeleteFramebuffers(1, &fbo);
  if (colourBuffer) glDeleteRenderbuffers(1, &colourBuffer);
  if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
  fbo = colourBuffer = depthBuffer = 0;
}

void GlRenderer::Impl::beginTarget(bool smooth, bool clearColour) {
  if (smooth && ownSmoothing && !fbo) makeTarget();
  drawingToTarget = smooth && fbo;
  glBindFramebuffer(GL_FRAMEBUFFER, drawingToTarget ? fbo : 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(kBackdropBottom.x, kBackdropBottom.y, kBackdropBottom.z, 1.0f);
  glClear((clearColour ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::Impl::endTarget() {
  if (!drawingToTarget) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Impl::gather(GameObject& object, int overlay) {
  if (!object.activeInHierarchy()) return;
  for (const auto& c : object.components()) {
    auto* camera = dynamic_cast<Camera*>(c.get());
    if (!camera || c->destroyed() || !camera->isOverlay()) continue;
    // Its subtree is its own picture, drawn only while the camera is on and its item shown.
    const GameObject* viewport = camera->overlayViewport();
    if (!camera->enabled() || !viewport || !viewport->activeInHierarchy()) return;
    if (overlayCount == static_cast<int>(overlays.size())) overlays.emplace_back();
    const int own = overlayCount++;
    overlays[static_cast<std::size_t>(own)].camera = camera;
    overlays[static_cast<std::size_t>(own)].renderers.clear();
    overlays[static_cast<std::size_t>(own)].effects.clear();
    for (GameObject* child : object.children()) gather(*child, own);
    return;
  }
  if (overlay >= 0) {
    Overlay& o = overlays[static_cast<std::size_t>(overlay)];
    for (const auto& c : object.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      if (const auto* r = dynamic_cast<const MeshRenderer*>(c.get()))
        o.renderers.push_back(r);
      else if (const auto* p = dynamic_cast<const ParticleEffect*>(c.get()); p && p->isPlaying())
        o.effects.push_back(p);
    }
  } else {
    for (const auto& c : object.components()) {
      if (c->destroyed() || !c->enabled()) continue;
      if (const auto* r = dynamic_cast<const MeshRenderer*>(c.get()))
        renderers.push_back(r);
      else if (const auto* l = dynamic_cast<const LineRenderer*>(c.get()); l && l->positionCount() > 0)
        lines.push_back(l);
      else if (const auto* p = dynamic_cast<const ParticleEffect*>(c.get()); p && p->isPlaying())
        effects.push_back(p);
    }
  }
  for (GameObject* child : object.children()) gather(*child, overlay);
}

void GlRenderer::Impl::backdrop() {
  overEverything();  // opaque colours: the same as no blending
  spriteProgram.use();
  spriteProgram.set("uTransform", Mat4(1.0f));
  auto v = [](float x, float y, const Vec4& c) { return Vertex{{x, y, 0.0f}, {0, 0}, c, {0, 0}}; };
  batch.quad(v(-1, -1, kBackdropBottom), v(1, -1, kBackdropBottom), v(1, 1, kBackdropTop), v(-1, 1, kBackdropTop));
  batch.flush();
}

void GlRenderer::Impl::skyBehindTheField() {
  overTheField();  // at the far plane: kept only where the depth buffer is still clear
  spriteProgram.use();
  spriteProgram.set("uTransform", Mat4(1.0f));
  auto v = [](float x, float y, const Vec4& c) { return Vertex{{x, y, 1.0f}, {0, 0}, c, {0, 0}}; };
  batch.quad(v(-1, -1, kBackdropBottom), v(1, -1, kBackdropBottom), v(1, 1, kBackdropTop), v(-1, 1, kBackdropTop));
  batch.flush();
  depthDefaults();
}

const MeshRenderer* GlRenderer::Impl::opaqueFloorCoversScreen(const Mat4& viewProjection) const {
  constexpr float kMargin = 1e-3f;  // in clip space: sample points never sit on the shape's edge
  for (const MeshRenderer* r : renderers) {
    if (r->mesh() != MeshKind::Plane && r->mesh() != MeshKind::Quad) continue;
    if (r->materialCount() == 0 || r->material(r->firstVisibleSlot()).colour.w < 1.0f) continue;
    const Vec3 h = 0.5f * r->size();
    if (h.x <= 0.0f || (r->mesh() == MeshKind::Plane ? h.z : h.y) <= 0.0f) continue;
    const Mat4 toClip = viewProjection * r->meshToWorld();
    Vec2 corner[4];
    bool inDepth = true;
    for (int i = 0; i < 4 && inDepth; ++i) {
      const float sx = (i == 1 || i == 2) ? 1.0f : -1.0f, sy = i >= 2 ? 1.0f : -1.0f;  // around the rectangle
      const Vec4 local = r->mesh() == MeshKind::Plane ? Vec4(sx * h.x, 0.0f, sy * h.z, 1.0f) : Vec4(sx * h.x, sy * h.y, 0.0f, 1.0f);
      const Vec4 c = toClip * local;
      inDepth = c.w > kMargin && c.z > -c.w * (1.0f - kMargin) && c.z < c.w * (1.0f - kMargin);
      corner[i] = Vec2(c) / c.w;
    }
    if (!inDepth) continue;
    // The screen's corners must all be on the inner side of every edge, by the margin.
    float turn = 0.0f;
    bool inside = true;
    for (int e = 0; e < 4 && inside; ++e) {
      const Vec2 a = corner[e], b = corner[(e + 1) % 4];
      const Vec2 edge = b - a;
      const float length = glm::length(edge);
      if (length < kMargin) {
        inside = false;
        break;
      }
      for (const Vec2 p : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 q = p - a;
        const float side = (edge.x * q.y - edge.y * q.x) / length;  // signed distance from the edge
        if (turn == 0.0f) turn = side > 0.0f ? 1.0f : -1.0f;
        if (side * turn < kMargin) {
          inside = false;
          break;
        }
      }
    }
    if (inside) return r;
  }
  return nullptr;
}

void GlRenderer::Impl::drawMesh(const MeshRenderer& r, const Material& m) {
  const GlMeshCache::Mesh& mesh = meshes.get(r.mesh(), r.size());
  const Mat4 model = r.meshToWorld();
  const glm::mat3 linear(model);
  meshProgram.set("uModel", model);
  meshProgram.set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
  meshProgram.set("uBase", toLinear(Vec3(m.colour)));
  meshProgram.set("uAlpha", m.colour.w);
  meshProgram.set("uEmission", toLinear(m.emission));
  meshProgram.set("uShininess", std::clamp(m.shininess, 0.0f, 1.0f));
  meshProgram.set("uLit", m.lighting == Material::Lighting::Lit ? 1 : 0);
  // The camera's view mirrors the world, and so may the object's own scale: the two together
  // say which winding is the outside (flat pieces are seen from both sides, lit on their front).
  glFrontFace(glm::determinant(linear) * viewHandedness < 0.0f ? GL_CW : GL_CCW);
  if (closedMesh(r.mesh()))
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  glBindVertexArray(mesh.vao);
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::Impl::useMeshProgram(const Mat4& viewProjection, const Vec3& eye) {
  meshProgram.use();
  meshProgram.set("uViewProjection", viewProjection);
  meshProgram.set("uSunDirection", kSunDirection);
  meshProgram.set("uSunColour", kSunColour);
  meshProgram.set("uSkyColour", kSkyColour);
  meshProgram.set("uGroundColour", kGroundColour);
  meshProgram.set("uCameraPosition", eye);
}

// The depth and blend state of the mesh passes; the warm-up sets the very same, so that the
// driver's variants it makes are the ones the frames use.
void GlRenderer::Impl::meshPassState(bool translucent) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  if (translucent) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

int GlRenderer::Impl::drawMeshes(const std::vector<const MeshRenderer*>& list, const Mat4& viewProjection,
                                 const Vec3& eye, bool translucentPass, const MeshRenderer* last) {
  meshPassState(translucentPass);
  useMeshProgram(viewProjection, eye);

  int counted = 0;
  if (!translucentPass) {
    auto draw = [&](const MeshRenderer* r) {
      if (r->materialCount() == 0) return;
      const int first = r->firstVisibleSlot();
      if (r->material(first).colour.w >= 1.0f) drawMesh(*r, r->material(first));
      ++counted;
    };
    for (const MeshRenderer* r : list)
      if (r != last) draw(r);
    if (last) draw(last);
  } else {
    // Translucent slots, farthest first so nearer ones blend over them.
    layers.clear();
    for (const MeshRenderer* r : list) {
      const float d = glm::distance(eye, Vec3(r->meshToWorld()[3]));
      for (int s = r->firstVisibleSlot(); s < r->materialCount(); ++s)
        if (r->material(s).colour.w < 1.0f && r->material(s).colour.w > 0.0f) layers.push_back({r, s, d});
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.distance > b.distance; });
    for (const Layer& l : layers) drawMesh(*l.r, l.r->material(l.slot));
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDepthMask(GL_TRUE);
  return counted;
}

void GlRenderer::Impl::drawShadows(const Mat4& viewProjection) {
  const Vec2 sunSlant = Vec2(kSunDirection.x, kSunDirection.z) / kSunDirection.y;
  for (const MeshRenderer* r : renderers) {
    if (!r->castShadow()) continue;
    const Mat4 model = r->meshToWorld();
    const Vec3 half = r->localBounds().extents;
    const Vec3 centre(model[3]);
    const float height = centre.y - groundHeight;
    if (height < -0.05f) continue;
    // The footprint: the ellipse the mesh's box covers seen from straight above.
    glm::mat2 spread(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
      const Vec3 a = Vec3(model[axis]) * half[axis];
      const Vec2 flat{a.x, a.z};
      spread += glm::outerProduct(flat, flat);
    }
    // Blurred by a margin that grows with height: a thin part (a propeller, a fin) casts a
    // faint round smudge rather than a sharp streak, as its coverage says.
    const float h = std::max(height, 0.0f);
    const float blur = 0.18f + 0.05f * h;
    const float area = std::sqrt(std::max(glm::determinant(spread), 1e-10f));
    spread[0][0] += blur * blur;
    spread[1][1] += blur * blur;
    const float coverage = area / std::sqrt(glm::determinant(spread));
    // Cholesky: the map from a unit disc onto the footprint ellipse.
    const float l11 = std::sqrt(spread[0][0]);
    const float l21 = spread[0][1] / l11;
    const float l22 = std::sqrt(std::max(spread[1][1] - l21 * l21, 1e-8f));
    constexpr float kReach = 1.5f;  // the quad reaches past the ellipse for the soft edge
    const Vec2 u = Vec2(l11, l21) * kReach, v = Vec2(0.0f, l22) * kReach;
    const Vec2 c = Vec2(centre.x, centre.z) - sunSlant * h * 0.3f;
    const float alpha = 0.45f * std::sqrt(coverage) * std::clamp(1.0f - h / 9.0f, 0.25f, 1.0f);
    const Vec4 colour{Vec3(kShadowColour), alpha};
    const float y = groundHeight + kShadowLift;
    auto corner = [&](float s, float t) {
      const Vec2 p = c + u * s + v * t;
      return Vertex{{p.x, y, p.y}, {s, t}, colour, {GlSpriteBatch::SoftDisc, 0.9f}};
    };
    batch.quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
    ++stats.shadows;
  }
  if (batch.empty()) return;
  overTheField();
  spriteProgram.use();
  spriteProgram.set("uTransform", viewProjection);
  batch.flush();
  depthDefaults();
}

void GlRenderer::Impl::drawLines(const Mat4& viewProjection) {
  for (const LineRenderer* line : lines) {
    const LineRibbon::Shaded ribbon = LineRibbon::buildShaded(*line, kLineLift);
    for (std::size_t i = 0; i + 2 < ribbon.vertices.size(); i += 3) {
      Vec4 c[3];
      for (int k = 0; k < 3; ++k) c[k] = LineRibbon::shade(line->colour(), ribbon.along[i + k], line->flown(), line->cue());
      if (c[0].a <= 0.0f && c[1].a <= 0.0f && c[2].a <= 0.0f) continue;  // flown and gone
      for (int k = 0; k < 3; ++k) batch.add({ribbon.vertices[i + k], {0, 0}, c[k], {GlSpriteBatch::Solid, 0.0f}});
    }
    ++stats.lines;
  }
  if (batch.empty()) return;
  // Depth writes on and a strict test: where the ribbon overlaps itself (joins, loops) it
  // is drawn once, so a see-through line does not darken there.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  spriteProgram.use();
  spriteProgram.set("uTransform", viewProjection);
  batch.flush();
}

void GlRenderer::Impl::drawParticles(const Mat4& viewProjection, const Mat4& view, const Vec3& eye) {
  const Mat4 toWorld = glm::inverse(view);
  const Vec3 right(toWorld[0]), up(toWorld[1]);
  std::vector<const Particle*> order;
  for (const ParticleEffect* fx : effects) {
    if (fx->kind() == ParticleKind::Debris) continue;  // drawn as little lit chunks below
    for (const Particle& p : fx->particles()) order.push_back(&p);
  }
  std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
    return glm::distance(a->position, eye) > glm::distance(b->position, eye);
  });
  for (const Particle* p : order) {
    const float c = std::cos(p->angle), s = std::sin(p->angle);
    const Vec3 a = (right * c + up * s) * (0.5f * p->size), b = (up * c - right * s) * (0.5f * p->size);
    const Vec2 shape{GlSpriteBatch::SoftDisc, p->size < 0.2f ? 0.45f : 0.8f};
    auto v = [&](float x, float y) { return Vertex{p->position + a * x + b * y, {x, y}, p->colour, shape}; };
    batch.quad(v(-1, -1), v(1, -1), v(1, 1), v(-1, 1));
  }
  stats.particles += static_cast<int>(order.size());
  if (!batch.empty()) {
    overTheField();
    spriteProgram.use();
    spriteProgram.set("uTransform", viewProjection);
    batch.flush();
    depthDefaults();
  }

  // Debris: tumbling little boxes in the effect's colour.
  bool any = false;
  for (const ParticleEffect* fx : effects) {
    if (fx->kind() != ParticleKind::Debris) continue;
    if (!any) {
      glEnable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      glEnable(GL_CULL_FACE);
      glFrontFace(viewHandedness < 0.0f ? GL_CW : GL_CCW);
      useMeshProgram(viewProjection, eye);
      meshProgram.set("uEmission", Vec3(0.0f));
      meshProgram.set("uAlpha", 1.0f);
      meshProgram.set("uShininess", 0.2f);
      meshProgram.set("uLit", 1);
      any = true;
    }
    const GlMeshCache::Mesh& cube = meshes.get(MeshKind::Box, Vec3(1.0f));
    glBindVertexArray(cube.vao);
    for (const Particle& p : fx->particles()) {
      const Vec3 axis = glm::normalize(Vec3(std::sin(p.spin), 1.0f, std::cos(p.spin * 1.7f)));
      Mat4 model = glm::translate(Mat4(1.0f), p.position + Vec3(0.0f, 0.5f * p.size, 0.0f));
      model = glm::rotate(model, p.angle, axis);
      model = glm::scale(model, Vec3(p.size));
      meshProgram.set("uModel", model);
      meshProgram.set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
      meshProgram.set("uBase", toLinear(Vec3(p.colour)));
      glDrawElements(GL_TRIANGLES, cube.indexCount, GL_UNSIGNED_INT, nullptr);
      ++stats.particles;
    }
  }
  if (any) {
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
  }
}

Mat4 GlRenderer::Impl::shakeOffset(float seconds) {
  if (shakeLeft <= 0.0f) return Mat4(1.0f);
  shakeLeft = std::max(0.0f, shakeLeft - seconds);
  shakeClock += seconds;
  const float strength = 0.12f * (shakeLength > 0.0f ? shakeLeft / shakeLength : 0.0f);
  const Vec3 offset{std::sin(shakeClock * 71.0f), std::sin(shakeClock * 53.0f + 1.3f), 0.0f};
  return glm::translate(Mat4(1.0f), offset * strength);
}

void GlRenderer::Impl::drawOverlays() {
  for (int i = 0; i < overlayCount; ++i) {
    Overlay& o = overlays[static_cast<std::size_t>(i)];
    if (o.renderers.empty() && o.effects.empty()) continue;
    GameObject* viewport = o.camera->overlayViewport();
    RectTransform* item = viewport ? viewport->getComponent<RectTransform>() : nullptr;
    if (!item) continue;
    // The picture fills the item's whole rectangle, so a panel sliding in from off screen
    // shows its preview unsquashed; only the part on the screen is drawn.
    const Rect rect = item->screenRect();
    const int x0 = static_cast<int>(std::lround(rect.min.x)), y0 = static_cast<int>(std::lround(rect.min.y));
    const int x1 = static_cast<int>(std::lround(rect.max().x)), y1 = static_cast<int>(std::lround(rect.max().y));
    const int left = std::clamp(x0, 0, width), right = std::clamp(x1, 0, width);
    const int bottom = std::clamp(y0, 0, height), top = std::clamp(y1, 0, height);
    if (right <= left || top <= bottom) continue;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, right - left, top - bottom);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    Camera& camera = *o.camera;
    camera.setScreenSize(x1 - x0, y1 - y0);
    const Mat4 view = camera.view();
    viewHandedness = glm::determinant(glm::mat3(view)) < 0.0f ? -1.0f : 1.0f;
    const Mat4 viewProjection = camera.projection() * view;
    const Vec3 eye(glm::inverse(view)[3]);
    stats.overlayMeshes += drawMeshes(o.renderers, viewProjection, eye, false);
    drawMeshes(o.renderers, viewProjection, eye, true);
    // The particle pass draws the frame's list of effects: hand it this overlay's own.
    effects.swap(o.effects);
    drawParticles(viewProjection, view, eye);
    effects.swap(o.effects);
    ++stats.overlays;
  }
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  depthDefaults();
}

void GlRenderer::Impl::warmPipelines() {
  const int step = warmSteps++;
  // A box a few pixels wide in a corner; the backdrop drawn next covers it.
  const Mat4 speck = glm::scale(glm::translate(Mat4(1.0f), Vec3(-0.99f, -0.99f, 0.5f)), Vec3(0.01f));
  const GlMeshCache::Mesh& box = meshes.get(MeshKind::Box, Vec3(1.0f));
  auto meshes = [&](bool translucent, bool scissor) {
    meshPassState(translucent);
    if (scissor) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, 0, width, height);
    }
    useMeshProgram(Mat4(1.0f), Vec3(0.0f, 0.0f, -1.0f));
    meshProgram.set("uModel", speck);
    meshProgram.set("uNormalMatrix", glm::mat3(1.0f));
    meshProgram.set("uBase", Vec3(0.5f));
    meshProgram.set("uAlpha", translucent ? 0.5f : 1.0f);
    meshProgram.set("uEmission", Vec3(0.0f));
    meshProgram.set("uShininess", 0.5f);
    meshProgram.set("uLit", 1);
    glBindVertexArray(box.vao);
    for (GLenum front : {GL_CCW, GL_CW}) {
      glFrontFace(front);
      glEnable(GL_CULL_FACE);
      glDrawElements(GL_TRIANGLES, box.indexCount, GL_UNSIGNED_INT, nullptr);
      glDisable(GL_CULL_FACE);
      glDrawElements(GL_TRIANGLES, box.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glFrontFace(GL_CCW);
    glDisable(GL_SCISSOR_TEST);
  };
  if (step < 4) {  // opaque and see-through meshes, on the field and inside an overlay's scissor
    meshes(step % 2 == 1, step >= 2);
    depthDefaults();
    glClear(GL_DEPTH_BUFFER_BIT);
    return;
  }
  // The sprite states over the field: shadows and particles, then lines.
  auto v = [](float x, float y, float shape) { return Vertex{{x, y, 0.5f}, {x, y}, {0.1f, 0.1f, 0.1f, 0.5f}, {shape, 0.9f}}; };
  const float a = -0.99f, b = -0.98f;
  spriteProgram.use();
  spriteProgram.set("uTransform", Mat4(1.0f));
  overTheField();
  batch.quad(v(a, a, GlSpriteBatch::SoftDisc), v(b, a, GlSpriteBatch::SoftDisc), v(b, b, GlSpriteBatch::SoftDisc),
             v(a, b, GlSpriteBatch::SoftDisc));
  batch.flush();
  depthDefaults();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  batch.quad(v(a, a, GlSpriteBatch::Solid), v(b, a, GlSpriteBatch::Solid), v(b, b, GlSpriteBatch::Solid),
             v(a, b, GlSpriteBatch::Solid));
  batch.flush();
  // The field starts from a clear depth buffer; the colour is the backdrop's to cover.
  glClear(GL_DEPTH_BUFFER_BIT);
}

GlRenderer::GlRenderer(int drawableWidth, int drawableHeight, int windowSamples,
                       const std::filesystem::path& programFolder)
    : impl_(std::make_unique<Impl>(drawableWidth, drawableHeight, windowSamples, programFolder)) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::setDrawableSize(int width, int height) {
  if (width != impl_->width || height != impl_->height) impl_->resize(width, height);
}

void GlRenderer::setPictureSource(PictureSource* source) { impl_->painter.setPictureSource(source); }
void GlRenderer::warmPictures(const std::vector<std::string>& names) { impl_->painter.warmPictures(names); }
void GlRenderer::setTextSource(TextSource* source) { impl_->painter.setTextSource(source); }
void GlRenderer::prefetchLabels(World& world) { impl_->painter.prefetchLabels(world); }
void GlRenderer::setGroundHeight(float y) { impl_->groundHeight = y; }
void GlRenderer::setSkyUnderEverything(bool on) { impl_->skyUnderEverything = on; }

void GlRenderer::shake(float seconds) {
  if (seconds <= 0.0f) return;
  impl_->shakeLeft = std::max(impl_->shakeLeft, seconds);
  impl_->shakeLength = impl_->shakeLeft;
}

bool GlRenderer::shaking() const { return impl_->shakeLeft > 0.0f; }

const GlRenderer::Stats& GlRenderer::stats() const { return impl_->stats; }

void GlRenderer::draw(World& world) {
  Impl& d = *impl_;
  // At most one frame queued behind the one being drawn: software GL keeps every queued
  // frame's binned commands (megabytes each) until it has drawn it.
  if (d.lastFrame) {
    glClientWaitSync(d.lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000);
    glDeleteSync(d.lastFrame);
    d.lastFrame = nullptr;
  }
  d.painter.prefetchLabels(world);  // made on the text source's thread while the field draws
  d.stats = Stats{};
  d.renderers.clear();
  d.lines.clear();
  d.effects.clear();
  d.overlayCount = 0;
  for (GameObject* root : world.roots()) d.gather(*root);

  Camera* camera = Camera::main(world);
  Mat4 view(1.0f), viewProjection(1.0f);
  Vec3 eye(0.0f);
  // With a field, the sky is drawn after the opaque meshes, only where none of them is: the
  // level's ground covers the whole screen, and a full-screen layer under it cost a seventh
  // of a frame in software GL. Such a ground also writes every sample's colour, so the colour
  // is not cleared first, and it is drawn after the meshes on it.
  const MeshRenderer* floor = nullptr;
  if (camera) {
    camera->setScreenSize(d.width, d.height);  // the picture's shape is the window's
    view = d.shakeOffset(world.time().unscaledDeltaTime()) * camera->view();
    d.viewHandedness = glm::determinant(glm::mat3(view)) < 0.0f ? -1.0f : 1.0f;
    viewProjection = camera->projection() * view;
    eye = Vec3(glm::inverse(view)[3]);
    if (!d.skyUnderEverything) floor = d.opaqueFloorCoversScreen(viewProjection);
  }
  // In a window without multisampling, the first frame (the flat start-up screen) goes
  // straight into the window: software GL compiles its multisampling code at its first use,
  // tens of milliseconds the player would wait for. The own buffer comes with the second.
  d.beginTarget(camera || d.firstFrameDrawn, floor == nullptr);
  d.firstFrameDrawn = true;
  // Not in the very first frame, which the player is waiting for.
  if (d.warmSteps < Impl::kWarmSteps && !camera && ++d.fieldlessFrames >= 2) d.warmPipelines();
  if (!camera || d.skyUnderEverything) d.backdrop();
  if (camera) {
    d.stats.camera = true;
    d.stats.meshes += d.drawMeshes(d.renderers, viewProjection, eye, false, floor);
    if (!d.skyUnderEverything && !floor) d.skyBehindTheField();
    d.drawShadows(viewProjection);
    d.drawLines(viewProjection);
    d.drawMeshes(d.renderers, viewProjection, eye, true);
    d.drawParticles(viewProjection, view, eye);
  }
  overEverything();
  d.stats.interface = d.painter.paint(world, d.width, d.height);
  d.drawOverlays();
  glDisable(GL_BLEND);
  d.endTarget();
  if (glapi::kHoldsQueuedFrames) d.lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace sky
