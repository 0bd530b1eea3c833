// The game's interface pictures drawn with Cairo: coin, key, gift box, shop
// bag, gear, mission scroll, pointing hand, advert badge, buttons, switches
// and the daily cards. Each is drawn into its own box of units.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace sky {

class IconPainter {
 public:
  struct Icon {
    std::string name;    // the resource name, "icon/coin"
    double width;        // its box in drawing units; the height is 100
    int nativeHeight;    // pixels high at its own size
  };

  static const std::vector<Icon>& icons();
  static const Icon* find(std::string_view name);
  // Draws `name` into a context already scaled to its box (width × 100 units); false if unknown.
  static bool paint(std::string_view name, cairo_t* cr);
};

}  // namespace sky
