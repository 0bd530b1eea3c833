// Labels as pictures, with SDL2_ttf and HarfBuzz: each line is split into
// bidi runs (FriBidi), each run shaped in its own font and direction (DejaVu
// Sans for Latin and Arabic, WenQuanYi Micro Hei for Chinese), then the runs are
// laid out left to right. Results are kept in a bounded cache (once the renderer has a
// label's texture, without its pixels: asked for again, it is laid out again); fonts open
// at first use.
// Labels asked for ahead are laid out on a thread of its own (TextAhead).
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/text/BidiText.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/TextRequest.h"
#include "engine/render/TextSource.h"

typedef struct _TTF_Font TTF_Font;

namespace sky {

class TextAhead;

// Not to be shared between threads; separate instances may be used on separate threads.
class TextRasterizer : public TextSource {
 public:
  using Report = std::function<void(const std::string&)>;

  // Font files (Debian's by default); a collection's face is chosen by `faceIndex` (absent: 0).
  struct Fonts {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string chinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    std::string arabic = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string arabicBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::map<std::string, int> faceIndex;
  };

  // The fonts fontconfig finds (systemFonts) and room for 256 texts.
  explicit TextRasterizer(Report log = {});
  TextRasterizer(Report log, Fonts fonts, std::size_t cacheEntries = 256);
  ~TextRasterizer() override;
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // White glyphs whose coverage is the alpha; nullptr for a text with nothing to draw.
  const Bitmap* text(const TextRequest& request) override;
  // As text(), without pixels once uploaded (see TextSource).
  const Bitmap* textToDraw(const TextRequest& request) override;
  // Lets the pixels of that label go; it stays in the cache with its size and version.
  void uploaded(std::uint64_t version) override;
  // Forgets that label if its pixels were let go.
  void textureDropped(std::uint64_t version) override;
  // The label in `colour` (RGBA 0..1; its alpha scales the coverage). The same
  // request and colour give the same bitmap while it stays in the cache.
  std::shared_ptr<const Bitmap> render(const TextRequest& request, const Vec4& colour = Vec4(1.0f));
  // Starts making these labels (white, as text() gives them) on a thread of its own; text()
  // then waits for one still being made instead of making it again. Already made ones are
  // skipped. What the thread made joins the cache, so the cache's bound holds.
  void prefetch(const std::vector<TextRequest>& requests) override;
  // The label laid out now, outside the cache, with no version.
  Bitmap make(const TextRequest& request, const Vec4& colour = Vec4(1.0f));
  // Whether `request` (white) is in the cache now.
  bool cached(const TextRequest& request) const;
  // One line at `pixelSize`, for callers that need no layout.
  std::shared_ptr<const Bitmap> render(std::string_view text, int pixelSize, const Vec4& colour = Vec4(1.0f),
                                       bool bold = false);

  // The code points of `text` that the font chosen for them cannot draw (they
  // would show as boxes), in order; empty when every one is covered.
  std::u32string missingGlyphs(std::string_view text, bool bold = false);

  std::size_t cachedTexts() const { return lru_.size(); }
  // Labels the prefetch thread has made that have not joined the cache yet.
  std::size_t madeAheadNotKept() const;
  // Labels laid out so far: on the calling thread, and taken from prefetch's thread.
  struct Made {
    std::size_t here = 0;
    std::size_t ahead = 0;
  };
  const Made& made() const { return made_; }
  // Whether any font file has been opened yet.
  bool fontsOpened() const { return !fonts_.empty(); }

 private:
  struct Piece;
  struct Line;
  TTF_Font* font(BidiText::Face face, bool bold, int size);
  TTF_Font* openFont(const std::string& path, int size);
  long faceIndexOf(const std::string& path) const;  // a collection's face for this file
  TTF_Font* shapedFont(const BidiText::Run& run, bool bold, int size);
  int measure(const BidiText& text, std::size_t begin, std::size_t end, bool bold, int size);
  std::vector<std::pair<std::size_t, std::size_t>> wrap(const BidiText& text, bool bold, int size, int maxWidth);
  Bitmap layout(const TextRequest& request, std::uint32_t rgba);
  void report(const std::string& line);
  void keep(std::string key, std::shared_ptr<const Bitmap> made);
  void keepMadeAhead(const std::string& wanted = {});  // `wanted` joins the cache last

  Report log_;
  Fonts files_;
  std::size_t capacity_;
  bool ttfStarted_ = false;
  struct OpenFont {
    TTF_Font* font;
    int size;  // the size it is set to now
  };
  std::map<std::pair<int, bool>, OpenFont> fonts_;  // (file, bold)
  std::map<std::string, std::pair<const void*, std::size_t>> mapped_;  // font files, mapped
  std::map<std::string, bool> badFiles_;                   // files that failed to open, logged once
  // Least recently used last.
  std::list<std::pair<std::string, std::shared_ptr<const Bitmap>>> lru_;
  std::unordered_map<std::string, decltype(lru_)::iterator> index_;
  std::shared_ptr<const Bitmap> last_;  // keeps text()'s answer alive until the next call
  std::uint64_t nextVersion_ = 1;
  Made made_;
  std::unique_ptr<TextAhead> ahead_;  // started by the first prefetch
};

}  // namespace sky
