/*
 * Turns a bitmap into a chain of ever smaller premultiplied pictures. buildMipChain() makes level
 * 0 with premultiplied(), then feeds each level to halve() until both sides are 1. Colours are
 * multiplied by alpha once, at the start, and the averaging relies on that. halve() has a
 * whole-number path for sides that are both exactly double and a weighted one for the rest,
 * including sides already down to 1.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

// For each destination index, the source indices it covers and how much of each.
struct Tap {
  int index;
  float weight;
};

std::vector<std::vector<Tap>> taps(int from, int to) {
  std::vector<std::vector<Tap>> result(static_cast<std::size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int d = 0; d < to; ++d) {
    const double begin = d * scale, end = (d + 1) * scale;
    for (int s = static_cast<int>(std::floor(begin)); s < from && s < end; ++s) {
      const double cover = std::min<double>(end, s + 1) - std::max<double>(begin, s);
      // Skips slivers that come only from rounding in the bounds.
      if (cover > 1e-9) result[static_cast<std::size_t>(d)].push_back({s, static_cast<float>(cover / scale)});
    }
  }
  return result;
}

}  // namespace

MipLevel halve(const MipLevel& level) {
  MipLevel next;
  next.width = std::max(1, level.width / 2);
  next.height = std::max(1, level.height / 2);
  next.rgba.resize(static_cast<std::size_t>(next.width) * next.height * 4);
  if (level.width == 2 * next.width && level.height == 2 * next.height) {
    // Even sizes: each pixel is the rounded mean of a 2 × 2 block, in whole numbers. The
    // weighted sum below gives exactly that (its quarters add up without rounding), slower.
    const std::size_t row = static_cast<std::size_t>(level.width) * 4;
    for (int y = 0; y < next.height; ++y) {
      const std::uint8_t* top = &level.rgba[static_cast<std::size_t>(2 * y) * row];
      const std::uint8_t* bottom = top + row;
      std::uint8_t* out = &next.rgba[static_cast<std::size_t>(y) * next.width * 4];
      for (int x = 0; x < next.width; ++x, top += 8, bottom += 8, out += 4)
        for (int c = 0; c < 4; ++c)
          out[c] = static_cast<std::uint8_t>((top[c] + top[c + 4] + bottom[c] + bottom[c + 4] + 2) / 4);
    }
    return next;
  }
  const auto across = taps(level.width, next.width), down = taps(level.height, next.height);
  for (int y = 0; y < next.height; ++y) {
    for (int x = 0; x < next.width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (const Tap& ty : down[static_cast<std::size_t>(y)]) {
        for (const Tap& tx : across[static_cast<std::size_t>(x)]) {
          const std::uint8_t* p = &level.rgba[(static_cast<std::size_t>(ty.index) * level.width + tx.index) * 4];
          const float w = ty.weight * tx.weight;
          for (int c = 0; c < 4; ++c) sum[c] += w * p[c];
        }
      }
      std::uint8_t* out = &next.rgba[(static_cast<std::size_t>(y) * next.width + x) * 4];
      // Weights in float can add up to a hair over 1, so the rounded sum is clamped before it is
      // narrowed to a byte.
      for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
    }
  }
  return next;
}

MipLevel premultiplied(const Bitmap& bitmap) {
  // Too few bytes for the stated size counts as empty; buildMipChain() then returns no levels.
  if (bitmap.empty() || bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4) return {};
  MipLevel base{bitmap.width, bitmap.height, {}};
  base.rgba.assign(bitmap.rgba.begin(), bitmap.rgba.begin() + static_cast<std::ptrdiff_t>(bitmap.width) * bitmap.height * 4);
  // Premultiplied, so averaging and filtering never bleed the colour of clear pixels into edges.
  for (std::size_t i = 0; i + 3 < base.rgba.size(); i += 4) {
    const unsigned a = base.rgba[i + 3];
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    for (std::size_t c = 0; c < 3; ++c) base.rgba[i + c] = static_cast<std::uint8_t>((base.rgba[i + c] * a + 127) / 255);
  }
  return base;
}

std::vector<MipLevel> buildMipChain(const Bitmap& bitmap) {
  std::vector<MipLevel> chain;
  MipLevel base = premultiplied(bitmap);
  if (base.rgba.empty()) return chain;
  // The loop below needs this first level. A 100 × 40 bitmap goes on to 50 × 20, 25 × 10, 12 × 5,
  // 6 × 2, 3 × 1 and 1 × 1, seven levels in all.
  chain.push_back(std::move(base));
  while (chain.back().width > 1 || chain.back().height > 1) chain.push_back(halve(chain.back()));
  return chain;
}

}  // namespace sky
