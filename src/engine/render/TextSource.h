// Where the renderer gets labels as pictures: shaped, in the right font and direction.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/TextRequest.h"

namespace sky {

class TextSource {
 public:
  virtual ~TextSource() = default;
  // The label as white glyphs whose coverage is the alpha (the renderer tints them with the
  // label's colour), or nullptr for empty text. The renderer reads the bitmap at once; the
  // pointer only needs to stay valid until the next call. Same request, same version.
  virtual const Bitmap* text(const TextRequest& request) = 0;
  // These labels are about to be asked for: a source may start making them (on another
  // thread) so that text() finds them made. By default nothing happens.
  virtual void prefetch(const std::vector<TextRequest>& requests) { (void)requests; }

  // For drawing: the label's size and version, its pixels left out (rgba empty) where the
  // source let them go after uploaded(); the renderer then asks text() only when it has no
  // texture of that version. Sources that keep every pixel give text().
  virtual const Bitmap* textToDraw(const TextRequest& request) { return text(request); }
  // The renderer made a texture of this version: the source may let its pixels go, and
  // text() lays the label out again when asked (same pixels, same version).
  virtual void uploaded(std::uint64_t /*version*/) {}
  // The renderer let that texture go: a label held without pixels may be forgotten, so that
  // it is laid out ahead again (prefetch) rather than in the frame that draws it.
  virtual void textureDropped(std::uint64_t /*version*/) {}
};

}  // namespace sky
