/*
 * Paints the canvases' draw lists as coloured or textured quads and triangles, in screen pixels
 * with the origin at the bottom left. paint() walks the items in order and passes images and texts
 * to their own methods, which fetch a texture and queue vertices in one shared batch. That batch
 * is drawn with the texture and scissor in force when it is flushed, so useTexture() and useClip()
 * flush before they change either. `boundTexture_` and `clip_` mirror GL's state to save needless
 * flushes, and have to be kept in step with it.
 */
#include "backends/sdl/gl/GlInterfacePainter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "backends/sdl/gl/GlProgram.h"
#include "engine/core/World.h"
#include "engine/render/PictureSource.h"
#include "engine/render/TextSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LabelRequest.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace sky {

namespace {

using Vertex = GlSpriteBatch::Vertex;

Vertex at(Vec2 p, Vec2 uv, const Vec4& colour, float shape) { return {Vec3(p, 0.0f), uv, colour, Vec2(shape, 0.0f)}; }

// Texture coordinates of a point of `rect`: rows of a picture start at the top.
Vec2 uvOf(const Rect& rect, Vec2 p) {
  // The lower limit keeps an empty rectangle from dividing by zero. For a rectangle from y 10 with
  // height 20, the point at y 30 gets v = 0, the picture's top row.
  const Vec2 size = glm::max(rect.size, Vec2(1e-6f));
  return {(p.x - rect.min.x) / size.x, 1.0f - (p.y - rect.min.y) / size.y};
}

// 0 top, 1 middle, 2 bottom.
int verticalAlign(TextAlignment a) { return static_cast<int>(a) / 3; }

}  // namespace

// Tells the source when a version has been made into a texture, so it can let the pixels go. The
// callback holds the plain pointer, so the source has to outlive its use here. With null, images
// are painted as plain colour.
void GlInterfacePainter::setPictureSource(PictureSource* source) {
  pictures_ = source;
  pictureTextures_.onChange([source](std::uint64_t version, bool made) {
    if (source && made) source->uploaded(version);
  });
}

// Unlike the picture source, this one also hears when a texture is dropped.
void GlInterfacePainter::setTextSource(TextSource* source) {
  text_ = source;
  textTextures_.onChange([source](std::uint64_t version, bool made) {
    if (!source) return;
    if (made)
      source->uploaded(version);
    else
      source->textureDropped(version);
  });
}

// Draws everything and returns how many visible images and texts it handled, including those that
// turn out to add no quad.
int GlInterfacePainter::paint(World& world, int width, int height) {
  screen_ = Vec2(static_cast<float>(width), static_cast<float>(height));
  EventSystem& events = world.events();
  program_.use();
  program_.set("uTransform", glm::ortho(0.0f, screen_.x, 0.0f, screen_.y, -1.0f, 1.0f));
  program_.set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  // Other code may have left anything bound, so GL and the mirrored values start from a known
  // state: no texture, and a clip of the whole screen with the scissor off.
  boundTexture_ = 0;
  glBindTexture(GL_TEXTURE_2D, 0);
  clip_ = Rect{Vec2(0.0f), screen_};
  glDisable(GL_SCISSOR_TEST);

  int drawn = 0;
  for (UiCanvas* canvas : events.canvases()) {
    for (const DrawItem& item : canvas->drawList()) {
      if (!item.visible()) continue;
      // A zoomed group's masks zoom with it; the screen's edges stay.
      const bool wholeScreen = item.clip.min.x <= 0.0f && item.clip.min.y <= 0.0f &&
                               item.clip.max().x >= screen_.x && item.clip.max().y >= screen_.y;
      useClip(wholeScreen ? item.clip : item.shown(item.clip));
      if (const auto* img = dynamic_cast<const Image*>(item.graphic)) {
        image(*img, item, events);
        ++drawn;
      } else if (const auto* txt = dynamic_cast<const Text*>(item.graphic)) {
        label(*txt, item);
        ++drawn;
      }
    }
  }
  // The last queued quads still belong to the last clip, so they are drawn before the scissor goes
  // off.
  flush();
  glDisable(GL_SCISSOR_TEST);
  warmOne();
  // The pictures are a small fixed set: their textures stay while the program runs (kept
  // for half an hour unused), so reopening a screen uploads nothing. Labels come and go.
  pictureTextures_.endFrame(60 * 60 * 30);
  textTextures_.endFrame();
  return drawn;
}

// Collects the requests of all visible texts and passes them on together. They are built from the
// laid-out box, as in label(), so that label() later asks for the same ones.
void GlInterfacePainter::prefetchLabels(World& world) {
  if (!text_) return;
  labels_.clear();
  for (UiCanvas* canvas : world.events().canvases())
    for (const DrawItem& item : canvas->drawList())
      if (const auto* txt = dynamic_cast<const Text*>(item.graphic); txt && item.visible()) {
        TextRequest request = labelRequest(*txt, item.rect);
        if (!request.text.empty()) labels_.push_back(std::move(request));
      }
  text_->prefetch(labels_);
}

void GlInterfacePainter::warmPictures(const std::vector<std::string>& names) {
  toWarm_.insert(toWarm_.end(), names.begin(), names.end());
}

// Uploads at most one waiting picture a frame, which spreads the cost. A picture not yet made
// holds up the queue until its 600th unsuccessful try, ten seconds at 60 frames a second, and is
// then given up.
void GlInterfacePainter::warmOne() {
  if (toWarm_.empty() || !pictures_) return;
  const Bitmap* made = pictures_->pictureIfMade(toWarm_.front());
  if (!made && ++warmWaits_ < 600) return;  // not made yet: ask again next frame, for a while
  if (made) {
    pictureTextures_.get(*made);
    // The upload may have changed the binding; unbinding makes `boundTexture_` certain again.
    glBindTexture(GL_TEXTURE_2D, 0);
    boundTexture_ = 0;
  }
  toWarm_.pop_front();
  warmWaits_ = 0;
}

void GlInterfacePainter::flush() {
  batch_.flush();
  unversionedPending_ = false;
}

// The same texture needs no flush, unless quads of an unversioned bitmap are waiting: its texture
// can be overwritten by the next upload, so those are drawn first.
void GlInterfacePainter::useTexture(GLuint texture) {
  if (texture == boundTexture_ && !unversionedPending_) return;
  flush();
  glBindTexture(GL_TEXTURE_2D, texture);
  boundTexture_ = texture;
}

void GlInterfacePainter::useClip(const Rect& clip) {
  if (clip == clip_) return;
  // Quads already queued were meant for the old clip.
  flush();
  clip_ = clip;
  const bool whole = clip.min.x <= 0.0f && clip.min.y <= 0.0f && clip.max().x >= screen_.x && clip.max().y >= screen_.y;
  if (whole) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(std::floor(clip.min.x)), static_cast<GLint>(std::floor(clip.min.y)),
            static_cast<GLsizei>(std::ceil(clip.size.x)), static_cast<GLsizei>(std::ceil(clip.size.y)));
}

// Draws the picture if there is a texture for it, and otherwise the image's colour alone, also
// while a picture is not ready.
void GlInterfacePainter::image(const Image& img, const DrawItem& item, EventSystem& events) {
  const Rect rect = item.shown(item.rect);
  Vec4 colour = img.shownColor();
  colour.w *= item.alpha;
  const std::string& name = img.activeSprite();
  const Bitmap* picture = name.empty() || !pictures_ ? nullptr : pictures_->pictureToDraw(name);
  float shape = GlSpriteBatch::Solid;
  Rect drawn = rect;
  if (picture && !picture->empty()) {
    // Size and version are read before the upload, since the source may let `picture` go during
    // it.
    const Vec2 size{static_cast<float>(picture->width), static_cast<float>(picture->height)};
    const bool unversioned = picture->version == 0;
    if (img.preserveAspect()) {
      // The smaller scale makes the whole picture fit: 200 x 100 in a square of 100 is scaled by
      // 0.5 to 100 x 50 and centred.
      const float scale = std::min(rect.size.x / size.x, rect.size.y / size.y);
      drawn.size = size * scale;
      drawn.min = rect.center() - drawn.size * 0.5f;
    }
    if (!events.pictureSizes().contains(name)) events.pictureSizes().set(name, size);
    if (unversioned) flush();  // its upload would overwrite the texture queued quads use
    GLuint texture = pictureTextures_.get(*picture);
    // Its pixels were let go after an upload and that texture is gone: they are made again.
    if (!texture && picture->rgba.empty())
      if (const Bitmap* whole = pictures_->picture(name)) texture = pictureTextures_.get(*whole);
    if (texture) {  // `picture` may be gone now: the source lets the pixels go once uploaded
      useTexture(texture);
      // Set after useTexture(), whose flush clears the flag.
      unversionedPending_ = unversioned;
      shape = GlSpriteBatch::Textured;
    }
  }
  if (img.type() == Image::Type::Sliced && shape == static_cast<float>(GlSpriteBatch::Textured))
    sliced(img, drawn, colour, shape, item.zoom);
  else
    fill(img, drawn, colour, shape);
}

// Nine parts: the corners at their own shape, the edges stretched one way, the middle both.
void GlInterfacePainter::sliced(const Image& img, const Rect& rect, const Vec4& colour, float shape, float zoom) {
  // The lower limit also keeps the division below from being by zero; at 0.5 the borders meet in
  // the middle of the picture.
  const float border = std::clamp(img.sliceBorder(), 0.01f, 0.5f);
  const UiCanvas* canvas = img.canvas();
  float px = img.sliceDrawnBorder() * (canvas ? canvas->scaleFactor() : 1.0f) * zoom;
  // With a border of 0.25 drawn 40 pixels wide and an inset of 0.125, half the border lies
  // outside: 20 pixels, so a rectangle 100 wide is drawn 140 wide.
  const float out = px * std::clamp(img.sliceInset(), 0.0f, border) / border;  // the part outside the rectangle
  Rect whole = rect;
  whole.min -= Vec2(out);
  whole.size += Vec2(2.0f * out);
  // Opposite corners may meet but not cross. Where they meet, the strip between them has no width
  // and is skipped in the loop.
  px = std::min(px, 0.5f * std::min(whole.size.x, whole.size.y));
  const float xs[] = {whole.min.x, whole.min.x + px, whole.max().x - px, whole.max().x};
  const float ys[] = {whole.min.y, whole.min.y + px, whole.max().y - px, whole.max().y};
  const float us[] = {0.0f, border, 1.0f - border, 1.0f};
  const float vs[] = {1.0f, 1.0f - border, border, 0.0f};  // rows of a picture start at the top
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      batch_.quad(at({xs[i], ys[j]}, {us[i], vs[j]}, colour, shape), at({xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, colour, shape),
                  at({xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, colour, shape),
                  at({xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, colour, shape));
    }
}

void GlInterfacePainter::fill(const Image& img, const Rect& rect, const Vec4& colour, float shape) {
  const float amount = img.type() == Image::Type::Filled ? img.fillAmount() : 1.0f;
  if (amount <= 0.0f) return;
  Rect part = rect;
  if (amount < 1.0f && img.fillMethod() == Image::FillMethod::Radial360) {
    // A fan from the centre to points along the rectangle's edge.
    constexpr float kPi = std::numbers::pi_v<float>;
    // Origins 0 to 3 start at the bottom, right, top and left: -90, 0, 90 and 180 degrees, with y
    // pointing up.
    const float start = kPi * (-0.5f + 0.5f * static_cast<float>(std::clamp(img.fillOrigin(), 0, 3)));
    const float sweep = 2.0f * kPi * amount * (img.fillClockwise() ? -1.0f : 1.0f);
    // A full circle takes 128 triangles, a quarter 32, and the smallest amount still 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(128.0f * amount)));
    const Vec2 c = rect.center(), half = rect.size * 0.5f;
    // Follows the ray from the centre to the nearer of the two sides it heads for. With half sizes
    // 50 and 20 at 45 degrees, the top side is nearer and the point lies 20 right and 20 up. The
    // huge value rules out a side the ray runs along.
    auto edge = [&](float a) {
      const Vec2 d{std::cos(a), std::sin(a)};
      const float t = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e9f,
                               std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e9f);
      return c + d * t;
    };
    Vec2 previous = edge(start);
    for (int i = 1; i <= steps; ++i) {
      const Vec2 next = edge(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
      batch_.add(at(c, uvOf(rect, c), colour, shape));
      batch_.add(at(previous, uvOf(rect, previous), colour, shape));
      batch_.add(at(next, uvOf(rect, next), colour, shape));
      previous = next;
    }
    return;
  }
  if (amount < 1.0f) {
    const bool fromEnd = img.fillOrigin() == 1;
    const int axis = img.fillMethod() == Image::FillMethod::Vertical ? 1 : 0;
    // A width of 200 at 0.25 leaves 50, kept at the left or, from the end, moved 150 to the right.
    part.size[axis] = rect.size[axis] * amount;
    if (fromEnd) part.min[axis] = rect.max()[axis] - part.size[axis];
  }
  // Texture coordinates are taken from the full `rect`, so a partial fill cuts the picture off and
  // does not squeeze it.
  const Vec2 a = part.min, b{part.max().x, part.min.y}, c = part.max(), d{part.min.x, part.max().y};
  batch_.quad(at(a, uvOf(rect, a), colour, shape), at(b, uvOf(rect, b), colour, shape),
              at(c, uvOf(rect, c), colour, shape), at(d, uvOf(rect, d), colour, shape));
}

void GlInterfacePainter::label(const Text& txt, const DrawItem& item) {
  if (!text_) return;
  // The text is made for its laid-out box; a zoomed group draws it zoomed.
  const TextRequest request = labelRequest(txt, item.rect);
  const Rect& rect = item.rect;
  if (request.text.empty()) return;
  const Bitmap* bitmap = text_->textToDraw(request);
  if (!bitmap || bitmap->empty()) return;
  const Vec2 size{static_cast<float>(bitmap->width), static_cast<float>(bitmap->height)};
  const bool unversioned = bitmap->version == 0;
  if (unversioned) flush();
  GLuint texture = textTextures_.get(*bitmap);
  // Its pixels were let go after an upload and that texture is gone: it is laid out again.
  if (!texture && bitmap->rgba.empty())
    if (const Bitmap* whole = text_->text(request)) texture = textTextures_.get(*whole);
  if (!texture) return;  // `bitmap` may be gone now: the source lets the pixels go once uploaded
  useTexture(texture);
  unversionedPending_ = unversioned;

  // The bitmap keeps its own size and is placed by its lower left corner, so text larger than its
  // box sticks out of it.
  Vec2 p;
  switch (request.align) {
    case TextRequest::Align::Left: p.x = rect.min.x; break;
    case TextRequest::Align::Centre: p.x = rect.center().x - 0.5f * size.x; break;
    case TextRequest::Align::Right: p.x = rect.max().x - size.x; break;
  }
  switch (verticalAlign(txt.alignment())) {
    case 0: p.y = rect.max().y - size.y; break;
    case 1: p.y = rect.center().y - 0.5f * size.y; break;
    default: p.y = rect.min.y; break;
  }
  p = glm::round(p);  // whole pixels keep glyphs crisp
  // Unzoomed, the shift is rounded too, so the text stays on whole pixels while its group moves.
  const Rect box = item.zoom == 1.0f ? Rect{p + glm::round(item.shift), size} : item.shown(Rect{p, size});
  const Vec2 a = box.min, b{box.max().x, box.min.y}, c = box.max(), d{box.min.x, box.max().y};
  const float shape = GlSpriteBatch::Textured;
  Vec4 colour = txt.color();
  colour.w *= item.alpha;
  batch_.quad(at(a, {0, 1}, colour, shape), at(b, {1, 1}, colour, shape), at(c, {1, 0}, colour, shape),
              at(d, {0, 0}, colour, shape));
}

}  // namespace sky
