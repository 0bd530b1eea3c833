#include "backends/sdl/gl/GlTextureCache.h"

#include <vector>

#include "engine/render/MipChain.h"

namespace sky {

namespace {

// Storage made once for exactly the levels given (GL 4.2, ARB_texture_storage, ES 3.0).
// Level by level, the driver first guesses the whole chain from level 0 and may have to
// move it when the levels given differ from the guess.
bool fixedStorage() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  static const bool has = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_texture_storage");
  return has;
#endif
}

}  // namespace

GlTextureCache::~GlTextureCache() {
  for (auto& [version, entry] : textures_) glDeleteTextures(1, &entry.texture);
  if (unversioned_) glDeleteTextures(1, &unversioned_);
}

GLuint GlTextureCache::upload(const Bitmap& bitmap, GLuint reuse, bool respecified) const {
  std::vector<MipLevel> levels;
  if (mipmaps_)
    levels = buildMipChain(bitmap);
  else
    levels.push_back(premultiplied(bitmap));
  // Uploading binds the texture; the binding a sprite batch is filling is put back after,
  // or the quads already queued would be drawn with this new picture.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint texture = reuse;
  if (!texture) glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (!respecified && fixedStorage()) {
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
    for (std::size_t i = 0; i < levels.size(); ++i)
      glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), 0, 0, levels[i].width, levels[i].height, GL_RGBA,
                      GL_UNSIGNED_BYTE, levels[i].rgba.data());
  } else {
    for (std::size_t i = 0; i < levels.size(); ++i)
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, levels[i].width, levels[i].height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, levels[i].rgba.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return texture;
}

GLuint GlTextureCache::get(const Bitmap& bitmap) {
  if (bitmap.empty()) return 0;
  const bool pixels = bitmap.rgba.size() >= static_cast<std::size_t>(bitmap.width) * bitmap.height * 4;
  if (bitmap.version == 0) return pixels ? unversioned_ = upload(bitmap, unversioned_, true) : 0;
  const auto found = textures_.find(bitmap.version);
  if (found != textures_.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture;
  }
  if (!pixels) return 0;
  Entry& entry = textures_[bitmap.version];
  entry.texture = upload(bitmap, 0, false);
  entry.lastUsed = frame_;
  if (listener_) listener_(bitmap.version, true);
  return entry.texture;
}

void GlTextureCache::endFrame(int keepFrames) {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames)) {
      glDeleteTextures(1, &it->second.texture);
      const std::uint64_t version = it->first;
      it = textures_.erase(it);
      if (listener_) listener_(version, false);
    } else {
      ++it;
    }
  }
}

}  // namespace sky
