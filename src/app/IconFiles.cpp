// skylanes-icons: the desktop icons of the installed game, painted from the game's own plane
// picture (the window's icon) at each size of the hicolor theme. Run by the build:
//   skylanes-icons OUTDIR NAME SIZE...   writes OUTDIR/hicolor/SIZExSIZE/apps/NAME.png
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "backends/sdl/Screenshot.h"
#include "backends/sdl/pictures/PictureLibrary.h"
#include "game/look/SkinLook.h"

// Sanitizer builds only: Cairo and fontconfig keep caches for the life of the process.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr const char* kPlane = "planeImage/skin_1";

// The plane centred on a clear square of `size` pixels, as large as fits; empty if unpainted.
sky::Bitmap squareIcon(sky::PictureLibrary& pictures, int size) {
  const auto [w, h] = pictures.nativeSize(kPlane);
  const int height = w > h ? std::max(1, size * h / w) : size;
  const std::shared_ptr<const sky::Bitmap> plane = pictures.picture(kPlane, height);
  sky::Bitmap icon;
  if (!plane) return icon;
  icon.width = icon.height = size;
  icon.rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
  const int x0 = (size - plane->width) / 2, y0 = (size - plane->height) / 2;
  for (int y = 0; y < plane->height; ++y)
    for (int x = 0; x < plane->width; ++x) {
      if (x0 + x < 0 || y0 + y < 0 || x0 + x >= size || y0 + y >= size) continue;
      std::copy_n(&plane->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(plane->width) +
                                static_cast<std::size_t>(x)) * 4],
                  4, &icon.rgba[(static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(size) +
                                 static_cast<std::size_t>(x0 + x)) * 4]);
    }
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: skylanes-icons OUTDIR NAME SIZE...\n";
    return 2;
  }
  sky::PictureLibrary pictures(sky::skinLooks(), {}, [](const std::string& line) { std::cerr << line << "\n"; });
  if (!pictures.has(kPlane)) {
    std::cerr << "skylanes-icons: no picture " << kPlane << "\n";
    return 1;
  }
  for (int arg = 3; arg < argc; ++arg) {
    const std::string_view word = argv[arg];
    int size = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), size);
    if (fault != std::errc() || end != word.data() + word.size() || size < 1 || size > 1024) {
      std::cerr << "skylanes-icons: SIZE must be a whole number from 1 to 1024 (got '" << word << "')\n";
      return 2;
    }
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "hicolor" / name / "apps";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const sky::Bitmap icon = squareIcon(pictures, size);
    std::string problem = "the plane picture could not be painted";
    if (icon.empty() || !sky::Screenshot::writePng(icon, (dir / (std::string(argv[2]) + ".png")).string(), &problem)) {
      std::cerr << "skylanes-icons: " << problem << "\n";
      return 1;
    }
  }
  return 0;
}
