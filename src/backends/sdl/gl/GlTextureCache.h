// Textures of the bitmaps one source hands out, kept by version; ones unused for a while
// are dropped.
#pragma once

#include "backends/sdl/gl/GlApi.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace sky {

class GlTextureCache {
 public:
  // `mipmaps` false: one level, for bitmaps drawn pixel for pixel (labels), which costs a
  // third less memory and no averaging.
  explicit GlTextureCache(bool mipmaps = true) : mipmaps_(mipmaps) {}
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;
  ~GlTextureCache();

  // The texture holding `bitmap`, uploaded (premultiplied, with its mipmaps made here) when its
  // version is new. A bitmap without pixels finds the texture of its version, or 0 if there
  // is none (its source must make the pixels again).
  GLuint get(const Bitmap& bitmap);
  // Ends a frame: drops textures not used in the last `keepFrames` frames.
  void endFrame(int keepFrames = 120);
  // Told the version of each texture made (`made` true) and dropped by endFrame, so that the
  // bitmaps' source can let their pixels go meanwhile. Bitmaps without a version are not told.
  void onChange(std::function<void(std::uint64_t version, bool made)> listener) { listener_ = std::move(listener); }
  std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    GLuint texture = 0;
    std::uint64_t lastUsed = 0;
  };
  // `respecified`: the texture is uploaded again with other sizes later (fixed storage cannot).
  GLuint upload(const Bitmap& bitmap, GLuint reuse, bool respecified) const;
  bool mipmaps_;
  std::function<void(std::uint64_t, bool)> listener_;
  std::unordered_map<std::uint64_t, Entry> textures_;
  GLuint unversioned_ = 0;  // bitmaps without a version are uploaded on every use
  std::uint64_t frame_ = 0;
};

}  // namespace sky
