/*
 * Turns a label request into an RGBA bitmap: the text is cut at newlines, split by BidiText into
 * runs of one direction and script, wrapped, drawn run by run with SDL_ttf and pasted into one
 * buffer. Results sit in a least-recently-used cache, and a version number ties a bitmap to the
 * texture made from it, so pixels can be let go after upload. prefetch() hands labels to a
 * TextAhead worker, which has a rasteriser of its own; its results join this cache on a later
 * lookup or prefetch.
 */
#include "backends/sdl/text/TextRasterizer.h"

#include "backends/sdl/text/FontLookup.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "backends/sdl/text/TextAhead.h"

namespace sky {

namespace {

enum FontFile { kRegular, kBold, kChinese, kArabic, kArabicBold };

// SDL_ttf's FreeType library is shared by every rasteriser: opening and closing faces (and
// starting and stopping the library) must not overlap; drawing with distinct faces may.
std::mutex& fontLibrary() {
  static std::mutex m;
  return m;
}

// The zero byte ends the text, so a label ending in digits cannot run into the size behind it.
// Sizes count in 64ths of a pixel: 12.5 gives 800.
std::string cacheKey(const TextRequest& request, std::uint32_t rgba) {
  std::string key = request.text;
  key += '\0';
  key += std::to_string(std::lround(request.pixelSize * 64.0f)) + ',' + std::to_string(request.maxWidth) + ',' +
         std::to_string(static_cast<int>(request.align)) + ',' + (request.bold ? 'b' : 'r') + ',' +
         std::to_string(rgba);
  return key;
}

// Red lands in the top byte and alpha in the lowest, the order layout() unpacks. Channels are
// clamped to 0..1 first: (1, 0.5, 0, 1) gives 0xFF8000FF.
std::uint32_t packColour(const Vec4& c) {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(c.x) << 24 | byte(c.y) << 16 | byte(c.z) << 8 | byte(c.w);
}

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0; }

bool isIdeograph(char32_t c) {
  BidiText::Face face;
  // faceOf() leaves `face` unset when it returns false, as for digits and spaces, so its result
  // must be tested first.
  return BidiText::faceOf(c, face) && face == BidiText::Face::Chinese;
}

// Closing marks that must not start a line.
bool closesPhrase(char32_t c) {
  switch (c) {
    case 0x3001: case 0x3002: case 0xFF01: case 0xFF0C: case 0xFF1A: case 0xFF1B: case 0xFF1F: case 0xFF09:
    case 0x300D: case 0x300F: case 0x3011: case '!': case '?': case ',': case '.': case ':': case ';': case ')':
      return true;
    default:
      return false;
  }
}

// A line may break before position i.
bool canBreakBefore(const std::u32string& t, std::size_t i) {
  // Breaks fall after a space or on either side of an ideograph: "关3" may split in two, "ab" may
  // not, and "关。" may not because the mark would open the next line.
  if (i == 0 || i >= t.size() || closesPhrase(t[i])) return false;
  return isSpace(t[i - 1]) || isIdeograph(t[i - 1]) || isIdeograph(t[i]);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

// One run drawn on its own surface. The ascent is kept so that runs from fonts of different
// heights can share a baseline.
struct TextRasterizer::Piece {
  Surface surface;
  int ascent;
};

// Pieces stand in visual order from left to right; width is the sum of their surface widths.
struct TextRasterizer::Line {
  std::vector<Piece> pieces;
  int width = 0;
};

TextRasterizer::TextRasterizer(Report log) : TextRasterizer(log, systemFonts(log)) {}

// A capacity of at least one lets keep() hold the label it has just added while it trims the rest.
TextRasterizer::TextRasterizer(Report log, Fonts fonts, std::size_t cacheEntries)
    : log_(std::move(log)), files_(std::move(fonts)), capacity_(std::max<std::size_t>(1, cacheEntries)) {}

TextRasterizer::~TextRasterizer() {
  // The worker goes first and outside the lock: its own rasteriser closes fonts under the same
  // mutex, so joining it with the lock held would deadlock.
  ahead_.reset();
  std::lock_guard lock(fontLibrary());
  for (auto& [key, f] : fonts_) TTF_CloseFont(f.font);
  // Open fonts read from these mappings, so they must be closed before the unmapping.
  for (auto& [path, file] : mapped_) munmap(const_cast<void*>(file.first), file.second);
  // SDL_ttf counts its starts and stops, so this gives back only this rasteriser's share.
  if (ttfStarted_) TTF_Quit();
}

// last_ holds a share of the bitmap, so the raw pointer outlives an eviction from the cache. It
// holds until the next text() or textToDraw() replaces last_, or uploaded() names its version.
const Bitmap* TextRasterizer::text(const TextRequest& request) {
  last_ = render(request);
  return last_.get();
}

std::shared_ptr<const Bitmap> TextRasterizer::render(std::string_view text, int pixelSize, const Vec4& colour,
                                                     bool bold) {
  TextRequest request;
  request.text = std::string(text);
  request.pixelSize = static_cast<float>(pixelSize);
  request.bold = bold;
  return render(request, colour);
}

// Looks in the cache first, then asks the worker, and lays the label out here only when neither
// has it. The result always has pixels, or is null when there is nothing to draw.
std::shared_ptr<const Bitmap> TextRasterizer::render(const TextRequest& request, const Vec4& colour) {
  if (request.text.empty()) return nullptr;
  const std::uint32_t rgba = packColour(colour);
  std::string key = cacheKey(request, rgba);
  if (ahead_) keepMadeAhead(key);
  if (const auto hit = index_.find(key); hit != index_.end()) {
    lru_.splice(lru_.begin(), lru_, hit->second);
    std::shared_ptr<const Bitmap>& kept = hit->second->second;
    // A null entry records a label that came out blank, so it is not laid out again. An entry with
    // empty rgba has kept only its size and version.
    if (!kept || !kept->rgba.empty()) return kept;
    // Its pixels were let go once its texture was made: laid out again, the same version.
    ++made_.here;
    Bitmap pixels = layout(request, rgba);
    pixels.version = kept->version;
    kept = std::make_shared<const Bitmap>(std::move(pixels));
    return kept;
  }
  // Finished labels were collected above, so this mainly waits for one still queued or being made;
  // for a label the worker was never given it returns nothing at once.
  std::optional<Bitmap> ahead = ahead_ ? ahead_->take(key) : std::nullopt;
  ++(ahead ? made_.ahead : made_.here);
  Bitmap pixels = ahead ? std::move(*ahead) : layout(request, rgba);
  std::shared_ptr<const Bitmap> made;
  if (!pixels.empty()) {
    pixels.version = nextVersion_++;
    made = std::make_shared<const Bitmap>(std::move(pixels));
  }
  keep(std::move(key), made);
  return made;
}

// Unlike render(), this accepts an entry whose pixels were let go: the caller then gets its size
// and version with empty rgba, enough to find the texture it already has.
const Bitmap* TextRasterizer::textToDraw(const TextRequest& request) {
  if (request.text.empty()) return nullptr;
  const std::string key = cacheKey(request, packColour(Vec4(1.0f)));
  if (ahead_) keepMadeAhead(key);
  const auto hit = index_.find(key);
  if (hit == index_.end()) return text(request);
  lru_.splice(lru_.begin(), lru_, hit->second);
  last_ = hit->second->second;
  return last_.get();
}

// Swaps the cached bitmap for one with the same size and version but no pixels. Bitmaps are shared
// as const, so a new one takes its place and other holders keep theirs intact.
void TextRasterizer::uploaded(std::uint64_t version) {
  for (auto& [key, bitmap] : lru_) {
    if (!bitmap || bitmap->version != version) continue;
    if (bitmap->rgba.empty()) return;
    auto shape = std::make_shared<Bitmap>();
    shape->width = bitmap->width;
    shape->height = bitmap->height;
    shape->version = bitmap->version;
    bitmap = std::move(shape);
    // last_ would otherwise keep the full pixels alive; the pointer that text() returned ends
    // here.
    if (last_ && last_->version == version) last_.reset();
    return;
  }
}

// An entry with neither pixels nor texture has nothing left to draw from, so it is forgotten and
// the next request lays it out under a new version. One that still has its pixels stays, since a
// texture can be made from them again.
void TextRasterizer::textureDropped(std::uint64_t version) {
  for (auto it = lru_.begin(); it != lru_.end(); ++it) {
    if (!it->second || it->second->version != version) continue;
    if (it->second->rgba.empty()) {
      // The key is read from the list node, so the index entry goes before the node does.
      index_.erase(it->first);
      lru_.erase(it);
    }
    return;
  }
}

// lru_ owns the entries, the latest used in front, and index_ points into it. List iterators stay
// valid while other nodes move or go, so only the entry's own removal must touch both.
void TextRasterizer::keep(std::string key, std::shared_ptr<const Bitmap> made) {
  if (const auto old = index_.find(key); old != index_.end()) {
    lru_.erase(old->second);
    index_.erase(old);
  }
  // The key is copied here because the next line still needs it for the index.
  lru_.emplace_front(key, std::move(made));
  index_[std::move(key)] = lru_.begin();
  while (lru_.size() > capacity_) {
    index_.erase(lru_.back().first);
    lru_.pop_back();
  }
}

void TextRasterizer::keepMadeAhead(const std::string& wanted) {
  auto batch = ahead_->takeMade();
  // The label asked for now joins last: the rest of its batch must not push it out of a full
  // cache, or it would be laid out again here.
  std::stable_partition(batch.begin(), batch.end(), [&](const auto& m) { return m.first != wanted; });
  for (auto& [key, pixels] : batch) {
    // The entry already cached keeps its version, and the worker's copy is dropped.
    if (index_.count(key)) continue;
    ++made_.ahead;
    std::shared_ptr<const Bitmap> made;
    if (!pixels.empty()) {
      pixels.version = nextVersion_++;
      made = std::make_shared<const Bitmap>(std::move(pixels));
    }
    keep(std::move(key), std::move(made));
  }
}

// Labels are asked for in white, the colour textToDraw() looks up, so other colours gain nothing
// from this. Blank requests and those already cached or asked for are skipped.
void TextRasterizer::prefetch(const std::vector<TextRequest>& requests) {
  if (!ahead_) {
    // Started with the first screen, so that its fonts are open when a later one needs it.
    ahead_ = std::make_unique<TextAhead>(files_);
    // These go into the queue ahead of the labels asked for below, which then find their fonts
    // open.
    ahead_->warm(requests);
  }
  keepMadeAhead();  // what the thread made is held in the bounded cache, not beside it
  for (const TextRequest& request : requests) {
    if (request.text.empty()) continue;
    std::string key = cacheKey(request, packColour(Vec4(1.0f)));
    if (index_.count(key) || ahead_->asked(key)) continue;
    ahead_->ask(key, request, Vec4(1.0f));
  }
}

// Goes round the cache and sets no version: the worker calls this, and the rasteriser that
// collects the bitmap numbers it.
Bitmap TextRasterizer::make(const TextRequest& request, const Vec4& colour) {
  if (request.text.empty()) return {};
  return layout(request, packColour(colour));
}

std::size_t TextRasterizer::madeAheadNotKept() const { return ahead_ ? ahead_->madeCount() : 0; }

// Also true for an entry that is blank or has let its pixels go. It neither collects from the
// worker nor counts as a use.
bool TextRasterizer::cached(const TextRequest& request) const {
  return index_.count(cacheKey(request, packColour(Vec4(1.0f)))) > 0;
}

// Checks the font that font() really picks, fallback included. A character is listed each time it
// occurs, and without a font the whole run counts as missing, apart from line breaks and joiners.
std::u32string TextRasterizer::missingGlyphs(std::string_view text, bool bold) {
  std::u32string missing;
  const BidiText paragraph(BidiText::decodeUtf8(text));
  for (const BidiText::Run& run : paragraph.runs()) {
    TTF_Font* f = font(run.face, bold, 16);
    for (std::size_t i = run.begin; i < run.end; ++i) {
      const char32_t c = paragraph.text()[i];
      if (c == '\n' || c == 0x200C || c == 0x200D) continue;  // line breaks and joiners draw nothing
      if (!f || !TTF_GlyphIsProvided32(f, c)) missing.push_back(c);
    }
  }
  return missing;
}

// Starts SDL_ttf on first use, then tries the script's own file and one fallback. The handle is
// shared by all sizes of a file and weight, so its size holds only until a call asks for another;
// null means neither file would do.
TTF_Font* TextRasterizer::font(BidiText::Face face, bool bold, int size) {
  if (!ttfStarted_) {
    std::lock_guard lock(fontLibrary());
    if (TTF_Init() != 0) {
      report(std::string("Cannot start SDL_ttf: ") + TTF_GetError() + "; labels stay blank.");
      return nullptr;
    }
    ttfStarted_ = true;
  }
  // Each script has its own face (Latin and Arabic are often the same file); Chinese is made
  // bold by SDL_ttf.
  const int preferred = face == BidiText::Face::Chinese  ? kChinese
                        : face == BidiText::Face::Arabic ? (bold ? kArabicBold : kArabic)
                        : bold                           ? kBold
                                                         : kRegular;
  // The Chinese face stands in for the others, and the regular Latin face stands in for Chinese.
  const int fallback = preferred == kChinese ? kRegular : kChinese;
  for (int file : {preferred, fallback}) {
    // One handle per file and weight, set to the size asked for: opening a font and shaping
    // with it the first time cost about half a millisecond each, which a handle per size
    // paid again for every new label size.
    const auto key = std::make_pair(file, bold);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
      const std::string& path = file == kRegular      ? files_.regular
                                : file == kBold       ? files_.bold
                                : file == kArabic     ? files_.arabic
                                : file == kArabicBold ? files_.arabicBold
                                                      : files_.chinese;
      // A path that failed is not tried again, so its message is logged once and later calls go
      // straight to the fallback.
      if (badFiles_.count(path)) continue;
      TTF_Font* opened = openFont(path, size);
      if (!opened) {
        badFiles_[path] = true;
        report("Cannot open the font " + path + " (" + TTF_GetError() +
               "); another font is used. Install fonts-dejavu-core and fonts-wqy-microhei.");
        continue;
      }
      if (file == kChinese && bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
      it = fonts_.emplace(key, OpenFont{opened, size}).first;
    }
    OpenFont& open = it->second;
    if (open.size != size) {
      if (TTF_SetFontSize(open.font, size) != 0) continue;
      open.size = size;
    }
    return open.font;
  }
  return nullptr;
}

// Takes the fontLibrary() lock itself, and that mutex is not recursive, so the caller must not
// hold it.
TTF_Font* TextRasterizer::openFont(const std::string& path, int size) {
  // Glyphs are read from the file as they are first drawn, a seek and a read each through a
  // file stream; a mapped file turns those into memory reads and shares the pages.
  auto mapped = mapped_.find(path);
  // A path is mapped once and kept until the destructor, so the plain and bold handles of the
  // Chinese file read the same memory.
  if (mapped == mapped_.end()) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    void* data = MAP_FAILED;
    if (fd >= 0 && ::fstat(fd, &info) == 0 && info.st_size > 0)
      data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after its descriptor is closed.
    if (fd >= 0) ::close(fd);
    if (data == MAP_FAILED) {
      std::lock_guard lock(fontLibrary());
      return TTF_OpenFontIndex(path.c_str(), size, faceIndexOf(path));  // says why it cannot
    }
    mapped = mapped_.emplace(path, std::make_pair(data, static_cast<std::size_t>(info.st_size))).first;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(mapped->second.first, static_cast<int>(mapped->second.second));
  std::lock_guard lock(fontLibrary());
  // The 1 makes SDL_ttf close the stream along with the font; the memory behind it still belongs
  // to mapped_.
  return stream ? TTF_OpenFontIndexRW(stream, 1, size, faceIndexOf(path)) : nullptr;
}

// systemFonts() records an index only when it is not 0, so an absent path means the file's first
// face.
long TextRasterizer::faceIndexOf(const std::string& path) const {
  const auto index = files_.faceIndex.find(path);
  return index == files_.faceIndex.end() ? 0 : index->second;
}

// Script and direction are settings of a shared handle, and after a fallback Latin and Chinese
// runs may use the same one. They are therefore set again before each run is measured or drawn.
TTF_Font* TextRasterizer::shapedFont(const BidiText::Run& run, bool bold, int size) {
  TTF_Font* f = font(run.face, bold, size);
  if (!f) return nullptr;
  const char* script = run.face == BidiText::Face::Arabic ? "Arab" : run.face == BidiText::Face::Chinese ? "Hani" : "Latn";
  TTF_SetFontScriptName(f, script);
  TTF_SetFontDirection(f, run.rightToLeft() ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return f;
}

// Measures the same visual runs that layout() would draw, because shaping changes widths: joined
// Arabic letters differ from lone ones. A run that has no font or cannot be measured adds nothing.
int TextRasterizer::measure(const BidiText& text, std::size_t begin, std::size_t end, bool bold, int size) {
  int total = 0;
  for (const BidiText::Run& run : text.visualLine(begin, end)) {
    TTF_Font* f = shapedFont(run, bold, size);
    int w = 0, h = 0;
    const std::string utf8 = BidiText::encodeUtf8(std::u32string_view(text.text()).substr(run.begin, run.end - run.begin));
    if (f && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

// Returns code point ranges in logical order; visualLine() reorders each one later. If five
// characters fit, "aa bb cc" is tried at 3, 6 and 8: "aa" and "aa bb" fit, the whole does not, so
// the lines are [0, 5) and [6, 8), with the space between them in neither.
std::vector<std::pair<std::size_t, std::size_t>> TextRasterizer::wrap(const BidiText& text, bool bold, int size,
                                                                      int maxWidth) {
  const std::u32string& t = text.text();
  auto trimmedEnd = [&](std::size_t begin, std::size_t end) {
    while (end > begin && isSpace(t[end - 1])) --end;
    return end;
  };
  std::vector<std::pair<std::size_t, std::size_t>> lines;
  // Without a limit the paragraph stays one line, and its trailing spaces are kept.
  if (maxWidth <= 0) {
    lines.emplace_back(0, t.size());
    return lines;
  }
  std::size_t start = 0;
  while (start < t.size()) {
    std::size_t fits = start;  // the furthest break that still fits
    std::size_t end = start + 1;
    for (; end <= t.size(); ++end) {
      if (end < t.size() && !canBreakBefore(t, end)) continue;
      if (measure(text, start, trimmedEnd(start, end), bold, size) > maxWidth) break;
      fits = end;
    }
    // Here `end` is the first break tried, so the whole word is taken and `start` moves on, which
    // lets the loop finish.
    if (fits == start) fits = std::min(end, t.size());  // one word wider than the line: it overflows
    lines.emplace_back(start, trimmedEnd(start, fits));
    start = fits;
    while (start < t.size() && isSpace(t[start])) ++start;
  }
  return lines;
}

Bitmap TextRasterizer::layout(const TextRequest& request, std::uint32_t rgba) {
  const int size = std::max(1, static_cast<int>(std::lround(request.pixelSize)));
  const bool bold = request.bold;
  // This font sets the least ascent, descent and line step, so blank lines have a height too.
  // Without it the label comes out empty.
  TTF_Font* base = font(BidiText::Face::Latin, bold, size);
  if (!base) return {};
  int ascent = TTF_FontAscent(base), descent = -TTF_FontDescent(base), lineSkip = TTF_FontLineSkip(base);
  const SDL_Color colour{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16), static_cast<Uint8>(rgba >> 8),
                         static_cast<Uint8>(rgba)};

  std::vector<Line> lines;
  std::string_view rest = request.text;
  // Each newline starts a paragraph with its own base direction. "a\n" gives two lines, the second
  // one blank.
  for (;;) {
    const std::size_t cut = rest.find('\n');
    const BidiText paragraph(BidiText::decodeUtf8(rest.substr(0, cut)));
    // wrap() gives no line for empty text when a width is set, so the range {0, 0} stands in to
    // keep the blank line.
    const auto ranges = paragraph.text().empty() ? std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}}
                                                 : wrap(paragraph, bold, size, request.maxWidth);
    for (const auto& [begin, end] : ranges) {
      Line line;
      for (const BidiText::Run& run : paragraph.visualLine(begin, end)) {
        TTF_Font* f = shapedFont(run, bold, size);
        if (!f) continue;
        const std::string utf8 =
            BidiText::encodeUtf8(std::u32string_view(paragraph.text()).substr(run.begin, run.end - run.begin));
        Surface s(TTF_RenderUTF8_Blended(f, utf8.c_str(), colour));
        if (!s) continue;
        // The copy loop below reads each pixel as a 32-bit word with alpha in the top byte.
        if (s->format->format != SDL_PIXELFORMAT_ARGB8888)
          s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!s) continue;
        // The largest metrics of any run apply to the whole label, so its lines stay evenly spaced
        // when just one holds a taller script.
        ascent = std::max(ascent, TTF_FontAscent(f));
        descent = std::max(descent, -TTF_FontDescent(f));
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(f));
        line.width += s->w;
        line.pieces.push_back({std::move(s), TTF_FontAscent(f)});
      }
      lines.push_back(std::move(line));
    }
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }

  Bitmap out;
  for (const Line& l : lines) out.width = std::max(out.width, l.width);
  // No run gave any width, so there is nothing to show; render() caches this as a null entry.
  if (out.width == 0) return {};
  // Three lines with a step of 20, an ascent of 15 and a descent of 5 make 2 * 20 + 15 + 5 = 60
  // rows.
  out.height = static_cast<int>(lines.size() - 1) * lineSkip + ascent + descent;
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    int x = request.align == TextRequest::Align::Left    ? 0
            : request.align == TextRequest::Align::Right ? out.width - line.width
                                                         : (out.width - line.width) / 2;
    const int top = static_cast<int>(i) * lineSkip + ascent;  // the baseline
    for (const Piece& p : line.pieces) {
      const SDL_Surface* s = p.surface.get();
      for (int y = 0; y < s->h; ++y) {
        // On the first line, with a label ascent of 15, a piece whose ascent is 12 starts at row
        // 3, so the baselines meet.
        const int oy = top - p.ascent + y;
        if (oy < 0 || oy >= out.height) continue;
        // Rows are found by pitch, in bytes, since a surface may pad them beyond its width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int sx = 0; sx < s->w; ++sx) {
          const std::uint32_t px = row[sx];
          const std::uint32_t a = px >> 24;
          const int ox = x + sx;
          if (a == 0 || ox < 0 || ox >= out.width) continue;
          std::uint8_t* d = &out.rgba[(static_cast<std::size_t>(oy) * static_cast<std::size_t>(out.width) +
                                       static_cast<std::size_t>(ox)) * 4];
          // Runs meet edge to edge; where overhangs touch, coverage adds up.
          d[0] = static_cast<std::uint8_t>(px >> 16);
          d[1] = static_cast<std::uint8_t>(px >> 8);
          d[2] = static_cast<std::uint8_t>(px);
          // Colour is stored without being multiplied by alpha. Where two runs overlap at alpha
          // 128, the result is 128 + 128 * 127 / 255 = 191.
          d[3] = static_cast<std::uint8_t>(a + d[3] * (255 - a) / 255);
        }
      }
      x += s->w;
    }
  }
  return out;
}

// The worker's rasteriser is made without a log, so its messages are dropped here.
void TextRasterizer::report(const std::string& line) {
  if (log_) log_(line);
}

}  // namespace sky
