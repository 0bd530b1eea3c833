// The look of the game's drawn pictures: bold dark outlines, soft top-to-bottom
// gradients, a gloss over the upper half and a soft drop shadow. Shapes are
// drawn in the units of the picture's box (100 across for a square icon).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace sky {

class CairoStyle {
 public:
  struct Colour {
    double r, g, b, a = 1.0;
  };
  // Lays out a path on the context (it does not fill or stroke it).
  using Path = std::function<void(cairo_t*)>;

  static Colour hex(std::uint32_t rgb, double alpha = 1.0);
  // Below 1 towards black, above 1 towards white (2 is white).
  static Colour shade(Colour c, double amount);

  // The full treatment: shadow, an outline a deep shade of `dark` and
  // `outline` wide around the whole shape (inner edges of overlapping parts
  // vanish), a gradient from `light` at the top to `dark` at the bottom, then
  // `decorate` (clipped to the shape) and a gloss.
  static void shape(cairo_t* cr, const Path& path, Colour light, Colour dark, double outline = 5.0,
                    bool shadow = true, bool gloss = true, const Path& decorate = nullptr);
  // Just the drop shadow of a shape, for pictures made of several shapes.
  static void shadow(cairo_t* cr, const Path& path, double outline = 5.0);
  // A flat fill, and a flat fill with an outline.
  static void fill(cairo_t* cr, const Path& path, Colour colour);
  static void fillStroke(cairo_t* cr, const Path& path, Colour colour, Colour line, double width);
  static void stroke(cairo_t* cr, const Path& path, Colour colour, double width);

  // Path pieces.
  static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
  static void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                   double rotation = 0.0);
  static void circle(cairo_t* cr, double cx, double cy, double r);
  // A circle wound the other way: inside a shape it cuts a hole.
  static void hole(cairo_t* cr, double cx, double cy, double r);

 private:
  static void source(cairo_t* cr, Colour c);
};

}  // namespace sky
