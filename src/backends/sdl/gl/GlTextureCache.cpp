#include "backends/sdl/gl/GlTextureCache.h"

#include <vector>

#include "engine/render/MipChain.h"

namespace sky {

GlTextureCache::~GlTextureCache() {
  for (auto& [version, entry] : textures_) glDeleteTextures(1, &entry.texture);
  if (unversioned_) glDeleteTextures(1, &unversioned_);
}

GLuint GlTextureCache::upload(const Bitmap& bitmap, GLuint reuse) const {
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
  for (std::size_t i = 0; i < levels.size(); ++i)
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, levels[i].width, levels[i].height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, levels[i].rgba.data());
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
  if (bitmap.version == 0) return pixels ? unversioned_ = upload(bitmap, unversioned_) : 0;
  const auto found = textures_.find(bitmap.version);
  if (found != textures_.end()) {
    found->second.lastUsed = frame_;
    return found->second.texture;
  }
  if (!pixels) return 0;
  Entry& entry = textures_[bitmap.version];
  entry.texture = upload(bitmap, 0);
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
