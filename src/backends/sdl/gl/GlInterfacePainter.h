// Draws every canvas of a world over the scene, in tree order: pictures (or plain coloured
// rectangles when a picture is missing), fills, and labels from the text service.
#pragma once

#include "backends/sdl/gl/GlApi.h"

#include <deque>
#include <string>
#include <vector>

#include "backends/sdl/gl/GlSpriteBatch.h"
#include "backends/sdl/gl/GlTextureCache.h"
#include "engine/render/TextRequest.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Rect.h"

namespace sky {

class EventSystem;
class GlProgram;
class Image;
class PictureSource;
class Text;
class TextSource;
class World;

class GlInterfacePainter {
 public:
  GlInterfacePainter(GlProgram& program, GlSpriteBatch& batch) : program_(program), batch_(batch) {}

  // The sources are told of each texture made and dropped, so that they need not keep the
  // pixels of what is uploaded.
  void setPictureSource(PictureSource* source);
  void setTextSource(TextSource* source);
  // Draws onto a screen of `width` × `height` pixels; returns how many items it drew.
  int paint(World& world, int width, int height);
  // Hands the text service every label the canvases show now, so that it can start making
  // the new ones while the field is drawn (see TextSource::prefetch).
  void prefetchLabels(World& world);
  // Makes the textures of these pictures ahead of their first showing, one a frame, as the
  // picture source has them made (a screen opened later then costs no uploads).
  void warmPictures(const std::vector<std::string>& names);

 private:
  // `item` says how the groups above zoom, shift and fade what is drawn.
  void image(const Image& image, const DrawItem& item, EventSystem& events);
  void label(const Text& text, const DrawItem& item);
  void sliced(const Image& image, const Rect& rect, const Vec4& colour, float shape, float zoom);
  void fill(const Image& image, const Rect& rect, const Vec4& colour, float shape);
  void useTexture(GLuint texture);
  void useClip(const Rect& clip);
  void flush();
  void warmOne();

  GlProgram& program_;
  GlSpriteBatch& batch_;
  PictureSource* pictures_ = nullptr;
  TextSource* text_ = nullptr;
  GlTextureCache pictureTextures_;
  GlTextureCache textTextures_{false};  // labels are drawn pixel for pixel
  GLuint boundTexture_ = 0;
  bool unversionedPending_ = false;  // the batch uses a texture the next upload overwrites
  Rect clip_;
  Vec2 screen_{0.0f};
  std::vector<TextRequest> labels_;  // prefetchLabels' list, kept for its capacity
  std::deque<std::string> toWarm_;
  int warmWaits_ = 0;  // frames the first of toWarm_ has not been ready
};

}  // namespace sky
