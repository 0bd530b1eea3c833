// Where the renderer gets labels as pictures: shaped, in the right font and direction.
#pragma once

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
};

}  // namespace sky
