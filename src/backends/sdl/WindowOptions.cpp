#include "backends/sdl/WindowOptions.h"

#include <charconv>

namespace sky {

bool parseWindowSize(std::string_view text, int& width, int& height) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  const std::string_view ws = text.substr(0, x), hs = text.substr(x + 1);
  auto [wEnd, wErr] = std::from_chars(ws.data(), ws.data() + ws.size(), w);
  auto [hEnd, hErr] = std::from_chars(hs.data(), hs.data() + hs.size(), h);
  if (wErr != std::errc() || hErr != std::errc() || wEnd != ws.data() + ws.size() || hEnd != hs.data() + hs.size())
    return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  width = w;
  height = h;
  return true;
}

}  // namespace sky
