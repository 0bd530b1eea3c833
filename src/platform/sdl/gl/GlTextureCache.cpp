/*
 * Turns bitmaps into GL textures and keeps them by bitmap version, so a picture is uploaded once
 * while it stays in use. get stamps an entry with the current frame number; endFrame advances that
 * number and deletes entries left unused too long. The GL context must be current for all of this,
 * the destructor included.
 */
#include "platform/sdl/gl/GlTextureCache.h"

#include <vector>

namespace sky {

GlTextureCache::~GlTextureCache() {
  for (auto& [version, entry] : textures_) glDeleteTextures(1, &entry.texture);
  if (unversioned_) glDeleteTextures(1, &unversioned_);
}

GLuint GlTextureCache::upload(const Bitmap& bitmap, GLuint reuse) {
  // Premultiplied, so filtering never bleeds the colour of transparent pixels into edges.
  std::vector<std::uint8_t> pixels(bitmap.rgba.begin(), bitmap.rgba.end());
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned a = pixels[i + 3];
    // Adding 127 rounds to nearest: colour 201 at alpha 128 is 100.9 and is stored as 101, where
    // plain division would give 100.
    for (std::size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
  }
  // Uploading binds the texture; the binding a sprite batch is filling is put back after,
  // or the quads already queued would be drawn with this new picture.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint texture = reuse;
  if (!texture) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return texture;
}

GLuint GlTextureCache::get(const Bitmap& bitmap) {
  // A buffer shorter than width × height × 4 is refused, because glTexImage2D would read past its
  // end.
  if (bitmap.empty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return 0;
  // Version 0 cannot be told apart from other pictures, so it is uploaded on every call into one
  // reused texture, and a name returned earlier then shows the newer picture.
  if (bitmap.version == 0) return unversioned_ = upload(bitmap, unversioned_);
  Entry& entry = textures_[bitmap.version];
  if (!entry.texture) entry.texture = upload(bitmap, 0);
  entry.lastUsed = frame_;
  return entry.texture;
}

void GlTextureCache::endFrame(int keepFrames) {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    // With keepFrames 2, a texture last used in frame 10 survives frames 11 and 12 and is deleted
    // when the count reaches 13.
    if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
      glDeleteTextures(1, &it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace sky
