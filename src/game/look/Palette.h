// The game's colours: the four plane colours (told apart at a glance from
// above), the field's own, and the interface's, shared by every screen.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/Colour.h"

namespace sky::palette {

inline constexpr Vec4 kRed = hexColour(0xE84A4A);
inline constexpr Vec4 kBlue = hexColour(0x3A7BEA);
inline constexpr Vec4 kGreen = hexColour(0x3CC46B);
inline constexpr Vec4 kYellow = hexColour(0xF2C232);
inline constexpr Vec4 kDrone = hexColour(0x6B6F80);
inline constexpr Vec4 kMissile = hexColour(0xF08A24);      // the missile's path
inline constexpr Vec4 kMissileBody = hexColour(0x2E3440);  // dark, to stand out on its orange path

// The colour of a plane tag ("Red", "Blue", "Green", "Yellow"); grey for anything else.
inline Vec4 planeColour(std::string_view tag) {
  if (tag == "Red") return kRed;
  if (tag == "Blue") return kBlue;
  if (tag == "Green") return kGreen;
  if (tag == "Yellow") return kYellow;
  return kDrone;
}

// A colour made lighter (k > 1) or darker (k < 1), alpha kept.
inline Vec4 shade(const Vec4& c, float k) { return Vec4(glm::min(Vec3(c) * k, Vec3(1.0f)), c.a); }

// The field's floor by theme.
inline Vec4 floorColour(std::string_view floor) {
  if (floor == "desert") return hexColour(0xF2C77C);
  if (floor == "snow") return hexColour(0xE6F2FC);
  if (floor == "sea") return hexColour(0x45B4E3);
  return hexColour(0x7FD46B);  // meadow
}

}  // namespace sky::palette

// The interface's colours, the same on every screen and panel.
namespace sky::palette::ui {

inline constexpr Vec4 kWhite{1.0f};
inline constexpr Vec4 kInk = hexColour(0x23395B);            // titles and text on cards
inline constexpr Vec4 kPanel = hexColour(0xFFFFFF);          // a panel's card: opaque, it covers the field
inline constexpr Vec4 kRow = hexColour(0xE6ECF4);            // rows, slots and cells on a card
inline constexpr Vec4 kGo = hexColour(0x3CC46B);             // buttons that go on or take
inline constexpr Vec4 kAd = hexColour(0xF08A24);             // buttons that show an advert
inline constexpr Vec4 kGold = hexColour(0xE0A526);           // the premium unlock

}  // namespace sky::palette::ui
