// Pictures by resource name ("icon/coin", "planeImage/skin_3"), drawn with
// Cairo the first time they are asked for and kept; once the renderer has a picture's
// texture its pixels are let go and painted again if asked for. Bitmaps are RGBA with
// straight (not premultiplied) alpha, rows from the top. The plane pictures are
// painted from the looks, and the icons from the vector pictures, the program hands
// over when it makes the library.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/PictureSource.h"
#include "engine/render/PlaneLook.h"
#include "engine/render/VectorPicture.h"

namespace sky {

class TextSource;

class PictureLibrary : public PictureSource {
 public:
  using Report = std::function<void(const std::string&)>;

  // `planes`: the look of each plane picture, "planeImage/skin_1" painted from the first;
  // `icons`: the interface pictures, each by its own name.
  explicit PictureLibrary(std::span<const PlaneLook> planes = {}, std::span<const NamedPicture> icons = {},
                          Report log = {});

  // Every name the library can draw: the icons it was given, then the planes
  // "planeImage/skin_1" to "planeImage/skin_N", one for each look it was given.
  const std::vector<std::string>& names() const { return names_; }
  bool has(std::string_view name) const;
  // Width and height in pixels at the picture's own size; {0, 0} for an unknown name.
  std::pair<int, int> nativeSize(std::string_view name) const;
  // The look that plane picture `name` is painted from; null for any other name.
  const PlaneLook* planeLook(std::string_view name) const;

  // At its own size; nullptr for an unknown name (logged once per name).
  const Bitmap* picture(std::string_view name) override;
  // nullptr while the picture is not made yet or the prefetch thread holds the library;
  // without pixels once uploaded.
  const Bitmap* pictureIfMade(std::string_view name) override;
  // At its own size, without pixels once uploaded (see PictureSource).
  const Bitmap* pictureToDraw(std::string_view name) override;
  // Lets the pixels of that picture at its own size go; its size and version stay.
  void uploaded(std::uint64_t version) override;
  // `height` pixels high, the width following the picture's shape.
  std::shared_ptr<const Bitmap> picture(std::string_view name, int height);

  // All pictures in a grid of `cell`-pixel squares on a dark ground, each
  // named below it when `labels` is given: for looking them over.
  Bitmap contactSheet(int cell, int columns, TextSource* labels = nullptr);

  std::size_t cachedPictures() const;

  // Makes every picture of `names` at its own size on a thread of its own, so that a screen
  // shown later (the skin shop's eighteen skins) finds them made. Requests meanwhile are
  // served as usual; the thread is joined when the library goes.
  void prefetchInBackground(std::vector<std::string> names);
  ~PictureLibrary();

 private:
  // The drawing box of a picture in units (height 100), or 0 when unknown.
  double boxWidth(std::string_view name) const;
  const NamedPicture* icon(std::string_view name) const;
  // The cached picture, made when missing; one whose pixels were let go is painted again
  // only if `again` (the prefetch thread leaves those be: the renderer has their textures).
  std::shared_ptr<const Bitmap> make(std::string_view name, int height, bool again);
  // `name` painted `height` pixels high (`box` its drawing box, see boxWidth).
  Bitmap paint(std::string_view name, int height, double box) const;

  mutable std::mutex mutex_;  // the cache is shared with the prefetch thread
  std::thread prefetch_;
  std::atomic<bool> stopping_{false};
  Report log_;
  const std::vector<PlaneLook> planes_;
  const std::vector<NamedPicture> icons_;
  const std::vector<std::string> names_;
  std::map<std::pair<std::string, int>, std::shared_ptr<const Bitmap>, std::less<>> cache_;
  std::set<std::string, std::less<>> reported_;
  std::uint64_t nextVersion_ = 1;
};

}  // namespace sky
