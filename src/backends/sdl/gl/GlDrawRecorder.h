// Records one frame's draw list as the GL driver receives it: every clear, draw and blit with
// the program, uniforms, textures, vertex data and state it used, the samples each draw
// passed, and the finished picture, written as one file that bench/bare/BareReplay.cpp draws
// again. Nothing records unless a benchmark starts it; desktop GL only.
//
// The file: the line "SKYLANES DRAW LIST 1", a line with the byte length of a JSON index, the
// index, then the binary blobs it points at by number ("blobs": offset and size from the end
// of the index). Pictures are RGBA8 rows bottom first; a draw's uniforms are every active
// uniform of its program with its value.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace sky {

class GlDrawRecorder {
 public:
  struct Summary {
    int clears = 0, draws = 0, blits = 0;
    long long triangles = 0;
    int textures = 0;  // different textures sampled
  };

  GlDrawRecorder();
  GlDrawRecorder(const GlDrawRecorder&) = delete;
  GlDrawRecorder& operator=(const GlDrawRecorder&) = delete;
  ~GlDrawRecorder();

  // Records the GL calls made from now on, on the current context; one recorder at a time.
  bool start(std::string& error);
  // Stops, after the frame: waits for it, reads its `width` x `height` picture from the
  // window's framebuffer and each draw's sample count.
  bool stop(int width, int height, std::string& error);
  bool write(const std::filesystem::path& file, std::string& error) const;
  Summary summary() const;

  struct Impl;  // the recording; named here for the GL entry points it stands in for

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace sky
