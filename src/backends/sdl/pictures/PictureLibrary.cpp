/*
 * Turns a picture name into a cached bitmap: the name is looked up among the planes, then the
 * icons, painted through Cairo at the wanted height, and converted to straight-alpha bytes. Public
 * requests for pixels end in make(), which looks in the cache, paints on a miss and gives each new
 * entry a version number. That version is how uploaded() later finds the entry whose pixels can be
 * dropped. One mutex guards the cache, the reported names and the version counter, because the
 * prefetch thread runs make() too; the looks, icons and names are const and are read without it.
 */
#include "backends/sdl/pictures/PictureLibrary.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "backends/sdl/pictures/PlanePainter.h"
#include "backends/sdl/pictures/VectorPainter.h"
#include "engine/render/TextSource.h"

namespace sky {

namespace {

constexpr std::string_view kSkinPrefix = "planeImage/skin_";
constexpr int kSkinPixels = 256;

// The plane number (0 for "planeImage/skin_1") of a plane picture's name, or -1.
int planeOf(std::string_view name, std::size_t planes) {
  // A name must match exactly one spelling, so one picture can't be cached under two names. With
  // 18 planes, "planeImage/skin_12" gives 11, while "skin_0", "skin_03" and "skin_19" after the
  // same folder give -1. Two digits at most also keeps n from overflowing.
  if (name.substr(0, kSkinPrefix.size()) != kSkinPrefix) return -1;
  const std::string_view digits = name.substr(kSkinPrefix.size());
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return -1;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && static_cast<std::size_t>(n) <= planes ? n - 1 : -1;
}

std::vector<std::string> allNames(std::span<const NamedPicture> icons, std::size_t planes) {
  std::vector<std::string> out;
  for (const NamedPicture& icon : icons) out.push_back(icon.name);
  for (std::size_t n = 1; n <= planes; ++n) out.push_back(std::string(kSkinPrefix) + std::to_string(n));
  return out;
}

// Cairo's premultiplied native-endian ARGB to straight RGBA bytes.
Bitmap toBitmap(cairo_surface_t* surface) {
  // Cairo may still hold drawing back, so the surface is flushed before its memory is read.
  cairo_surface_flush(surface);
  Bitmap out;
  out.width = cairo_image_surface_get_width(surface);
  out.height = cairo_image_surface_get_height(surface);
  out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < out.height; ++y) {
    // Rows are found by stride, which may be wider than width * 4.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < out.width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint8_t* d = &out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                                   static_cast<std::size_t>(x)) * 4];
      // Undoes the premultiplying with rounding: a stored 64 at alpha 128 becomes (64 * 255 + 64)
      // / 128 = 128. Zero alpha gives 0 instead of a division by zero, and the min keeps rounding
      // from passing 255.
      auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
      d[0] = straight((p >> 16) & 0xFF);
      d[1] = straight((p >> 8) & 0xFF);
      d[2] = straight(p & 0xFF);
      d[3] = static_cast<std::uint8_t>(a);
    }
  }
  return out;
}

// Lays straight-alpha `src` over `dst` at (x, y).
void blend(Bitmap& dst, const Bitmap& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      const int dx = x + sx, dy = y + sy;
      // Pixels that fall outside `dst` are skipped, so a label wider than its cell or a negative
      // offset is cut off at the sheet's edge.
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      const std::uint8_t* s = &src.rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(src.width) +
                                         static_cast<std::size_t>(sx)) * 4];
      std::uint8_t* d = &dst.rgba[(static_cast<std::size_t>(dy) * static_cast<std::size_t>(dst.width) +
                                   static_cast<std::size_t>(dx)) * 4];
      const int a = s[3];
      // A source of 200 at alpha 128 over 100 gives (200 * 128 + 100 * 127) / 255 = 150. Over an
      // opaque ground the alpha below stays 255.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((s[c] * a + d[c] * (255 - a)) / 255);
      d[3] = static_cast<std::uint8_t>(a + d[3] * (255 - a) / 255);
    }
}

}  // namespace

// names_ is built from icons_ and planes_, so the class must go on declaring it after both:
// members are initialised in the order of declaration.
PictureLibrary::PictureLibrary(std::span<const PlaneLook> planes, std::span<const NamedPicture> icons, Report log)
    : log_(std::move(log)),
      planes_(planes.begin(), planes.end()),
      icons_(icons.begin(), icons.end()),
      names_(allNames(icons_, planes_.size())) {}

const NamedPicture* PictureLibrary::icon(std::string_view name) const {
  // With duplicate names the first icon wins.
  for (const NamedPicture& icon : icons_)
    if (icon.name == name) return &icon;
  return nullptr;
}

const PlaneLook* PictureLibrary::planeLook(std::string_view name) const {
  const int n = planeOf(name, planes_.size());
  return n >= 0 ? &planes_[static_cast<std::size_t>(n)] : nullptr;
}

// The drawing box of a picture in units (height 100), or 0 when unknown.
double PictureLibrary::boxWidth(std::string_view name) const {
  // Planes are tried before icons here, in nativeSize() and in paint(), so the three agree on what
  // a name means.
  if (planeLook(name)) return 100.0;
  const NamedPicture* found = icon(name);
  return found ? found->width : 0.0;
}

bool PictureLibrary::has(std::string_view name) const { return boxWidth(name) > 0.0; }

std::pair<int, int> PictureLibrary::nativeSize(std::string_view name) const {
  if (planeLook(name)) return {kSkinPixels, kSkinPixels};
  const NamedPicture* found = icon(name);
  if (!found) return {0, 0};
  // An icon 150 units wide and 64 pixels high is 64 * 150 / 100 = 96 pixels wide.
  return {static_cast<int>(std::lround(found->nativeHeight * found->width / 100.0)), found->nativeHeight};
}

const Bitmap* PictureLibrary::picture(std::string_view name) {
  // The temporary shared pointer ends here; the bitmap lives on through the cache, until
  // uploaded() or a repaint replaces that entry.
  return picture(name, nativeSize(name).second).get();
}

const Bitmap* PictureLibrary::pictureIfMade(std::string_view name) {
  // Only tries the lock, since make() holds it for a whole painting and the caller would otherwise
  // wait that long.
  std::unique_lock lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return nullptr;
  // The key must be clamped just as make() clamps it, or the lookup would miss. An unknown name
  // looks for height 1 and finds nothing, as make() never stores one.
  const auto it = cache_.find(std::make_pair(std::string(name), std::clamp(nativeSize(name).second, 1, 4096)));
  return it == cache_.end() ? nullptr : it->second.get();
}

const Bitmap* PictureLibrary::pictureToDraw(std::string_view name) {
  {
    // The lock ends with this block because picture() takes the same mutex again in make(), and
    // std::mutex is not recursive.
    std::lock_guard lock(mutex_);
    const auto it = cache_.find(std::make_pair(std::string(name), std::clamp(nativeSize(name).second, 1, 4096)));
    if (it != cache_.end()) return it->second.get();
  }
  return picture(name);
}

void PictureLibrary::uploaded(std::uint64_t version) {
  std::lock_guard lock(mutex_);
  for (auto& [key, bitmap] : cache_) {
    if (bitmap->version != version || bitmap->rgba.empty()) continue;
    // Only pictures at their own size are drawn; one at another size is someone's to read.
    if (key.second != std::clamp(nativeSize(key.first).second, 1, 4096)) return;
    // The entry is replaced by a new bitmap without pixels instead of being emptied, so anyone
    // still holding the old shared pointer keeps its pixels.
    auto shape = std::make_shared<Bitmap>();
    shape->width = bitmap->width;
    shape->height = bitmap->height;
    shape->version = bitmap->version;
    bitmap = std::move(shape);
    return;
  }
}

std::size_t PictureLibrary::cachedPictures() const {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

void PictureLibrary::prefetchInBackground(std::vector<std::string> names) {
  // Waits for an earlier batch to finish: assigning to a std::thread that is still joinable ends
  // the program.
  if (prefetch_.joinable()) prefetch_.join();
  prefetch_ = std::thread([this, names = std::move(names)] {
    for (const std::string& name : names) {
      // Checked between pictures, so the destructor waits for at most the painting in progress.
      if (stopping_) return;
      make(name, nativeSize(name).second, false);
    }
  });
}

PictureLibrary::~PictureLibrary() {
  // The flag goes up before the join, and the join comes before the members are destroyed, because
  // the thread uses them through `this`.
  stopping_ = true;
  if (prefetch_.joinable()) prefetch_.join();
}

std::shared_ptr<const Bitmap> PictureLibrary::picture(std::string_view name, int height) {
  return make(name, height, true);
}

std::shared_ptr<const Bitmap> PictureLibrary::make(std::string_view name, int height, bool again) {
  // Held through the painting, so two threads never paint the same entry twice. The log callback
  // also runs under it and must not call back into a method that locks.
  std::lock_guard lock(mutex_);
  const double box = boxWidth(name);
  if (box <= 0.0) {
    if (reported_.emplace(name).second && log_)
      log_("No picture called \"" + std::string(name) + "\"; nothing is drawn. Known pictures are icon/..., "
           "switch/..., card/... and planeImage/skin_1 to planeImage/skin_" + std::to_string(planes_.size()) + ".");
    return nullptr;
  }
  height = std::clamp(height, 1, 4096);
  const auto key = std::make_pair(std::string(name), height);
  const auto it = cache_.find(key);
  if (it != cache_.end() && (!again || !it->second->rgba.empty())) return it->second;

  // A picture whose pixels were let go is painted again: the same recipe, the same pixels,
  // so it keeps its version.
  auto bitmap = std::make_shared<Bitmap>(paint(name, height, box));
  // A fresh entry takes the next number, starting at 1, so a version belongs to one name at one
  // height.
  bitmap->version = it != cache_.end() ? it->second->version : nextVersion_++;
  std::shared_ptr<const Bitmap> made = std::move(bitmap);
  if (it != cache_.end())
    it->second = made;
  else
    cache_.emplace(key, made);
  return made;
}

Bitmap PictureLibrary::paint(std::string_view name, int height, double box) const {
  // Rounded and at least one pixel. A box 160 wide at height 50 gives 80 pixels and a scale of 0.5
  // both ways; x is scaled by the rounded width so that the box fills the surface exactly.
  const int width = std::max(1, static_cast<int>(std::lround(height * box / 100.0)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, width / box, height / 100.0);
  if (const PlaneLook* plane = planeLook(name))
    PlanePainter::paint(*plane, cr);
  else
    VectorPainter::paint(icon(name)->picture, cr);
  cairo_destroy(cr);
  Bitmap bitmap = toBitmap(surface);
  cairo_surface_destroy(surface);
  return bitmap;
}

Bitmap PictureLibrary::contactSheet(int cell, int columns, TextSource* labels) {
  const auto& all = names_;
  // Rounds up: 40 names in 6 columns need (40 + 5) / 6 = 7 rows. `columns` must be at least 1.
  const int rows = static_cast<int>((all.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
  const int labelHeight = labels ? cell / 5 : 0;
  const int pad = cell / 10;
  Bitmap sheet;
  sheet.width = columns * cell;
  sheet.height = rows * (cell + labelHeight);
  sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4);
  for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
    // A blue-grey ground, like the game's sky at dusk.
    sheet.rgba[i] = 0x2B;
    sheet.rgba[i + 1] = 0x3A;
    sheet.rgba[i + 2] = 0x5C;
    sheet.rgba[i + 3] = 0xFF;
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const int x0 = col * cell, y0 = row * (cell + labelHeight);
    const auto [w, h] = nativeSize(all[i]);
    // Fit inside the cell, keeping the shape.
    const int inner = cell - 2 * pad;
    // A wide picture is limited by its width: 200 × 100 with 80 pixels of room is made 40 high,
    // hence 80 wide. These sizes stay in the cache as entries of their own.
    const int height = w > h ? std::max(1, inner * h / w) : inner;
    const auto pic = picture(all[i], height);
    blend(sheet, *pic, x0 + (cell - pic->width) / 2, y0 + (cell - pic->height) / 2);
    if (labels) {
      TextRequest request;
      request.text = all[i];
      request.pixelSize = static_cast<float>(labelHeight) * 0.5f;
      request.maxWidth = cell - 4;
      if (const Bitmap* text = labels->text(request))
        blend(sheet, *text, x0 + (cell - text->width) / 2, y0 + cell - pad / 2);
    }
  }
  return sheet;
}

}  // namespace sky
