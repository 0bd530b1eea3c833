// Textures of the bitmaps one source hands out, kept by version; ones unused for a while
// are dropped.
#pragma once

#include "backends/sdl/gl/GlApi.h"

#include <cstdint>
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
  // version is new.
  GLuint get(const Bitmap& bitmap);
  // Ends a frame: drops textures not used in the last `keepFrames` frames.
  void endFrame(int keepFrames = 120);
  std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    GLuint texture = 0;
    std::uint64_t lastUsed = 0;
  };
  GLuint upload(const Bitmap& bitmap, GLuint reuse) const;
  bool mipmaps_;
  std::unordered_map<std::uint64_t, Entry> textures_;
  GLuint unversioned_ = 0;  // bitmaps without a version are uploaded on every use
  std::uint64_t frame_ = 0;
};

}  // namespace sky
