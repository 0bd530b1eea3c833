/*
 * Copies the drawn frame out of OpenGL into an RGBA bitmap and moves such bitmaps to and from PNG
 * files. The capture needs a current GL context and must come before the buffer swap, which leaves
 * the back buffer undefined. The methods share no state: a captured bitmap and a timestamped path
 * are simply what writePng takes.
 */
#include "backends/sdl/Screenshot.h"

#include "backends/sdl/gl/GlApi.h"
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <ctime>
#include <filesystem>

namespace sky {

Bitmap Screenshot::capture(int width, int height) {
  Bitmap image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows start at the bottom; pictures start at the top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(row);
  // Mirrored rows trade places up to the middle: with height 5, rows 0 and 4 swap, then 1 and 3,
  // and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = image.rgba.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* b = image.rgba.data() + static_cast<std::size_t>(height - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  // The window's alpha is whatever blending left there: a screenshot is opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool Screenshot::writePng(const Bitmap& image, const std::string& path, std::string* error) {
  // The encoder reads width × height × 4 bytes, so a shorter buffer is refused; 540 × 1080 needs
  // 2,332,800.
  if (image.empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
    if (error) *error = "no picture to save to " + path;
    return false;
  }
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A folder that cannot be made is not reported here; the write below then fails and sets the
  // error.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    if (error) *error = "could not write the screenshot " + path + " (is the folder writable?)";
    return false;
  }
  return true;
}

Bitmap Screenshot::readPng(const std::string& path) {
  Bitmap image;
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which is why w × h × 4 bytes can be copied.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) return image;
  image.width = w;
  image.height = h;
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(pixels);
  return image;
}

std::string Screenshot::timestampedPath(const std::string& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "skylanes-%Y%m%d-%H%M%S", &local);
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
  std::filesystem::path candidate = dir / (std::string(stamp) + ".png");
  // The name is not reserved: two calls within one second return the same path unless the first
  // file was written in between.
  for (int n = 2; std::filesystem::exists(candidate); ++n)
    candidate = dir / (std::string(stamp) + "-" + std::to_string(n) + ".png");
  return candidate.string();
}

}  // namespace sky
