// Where the renderer gets labels as pictures: shaped, in the right font and direction.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/TextRequest.h"

namespace sky {

class TextSource {
 public:
  virtual ~TextSource() = default;
  // The label as white glyphs whose coverage is the alpha (the renderer tints them with the
  // label's colour), or nullptr for empty text. The renderer reads the bitmap at once; the
  // pointer only needs to stay valid until the next call. Same request, same version.
  virtual const Bitmap* text(const TextRequest& request) = 0;
};

}  // namespace sky
