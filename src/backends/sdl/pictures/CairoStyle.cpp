/*
 * Paints caller-supplied cairo paths in one drawing style and offers the path pieces such callers
 * combine. It keeps no state of its own: the cairo context carries path, source and transform
 * between calls. The painting functions start a new path, run the callback and then paint, so a
 * path laid out beforehand is lost. `shape` runs its callback a second time when it draws a
 * shadow, so a callback must lay out the same path on each run.
 */
#include "backends/sdl/pictures/CairoStyle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sky {

CairoStyle::Colour CairoStyle::hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Above 1, the excess is the share of the way to white: 1.25 takes a channel of 0.6 to 0.6 + 0.4 ×
// 0.25 = 0.7. Alpha passes through unchanged.
CairoStyle::Colour CairoStyle::shade(Colour c, double amount) {
  if (amount <= 1.0) return {c.r * amount, c.g * amount, c.b * amount, c.a};
  const double t = std::min(1.0, amount - 1.0);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

void CairoStyle::source(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void CairoStyle::shadow(cairo_t* cr, const Path& path, double outline) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Must come before the path is laid out, or the shadow would not move; an outline of 5 shifts it
  // down by 5 × 0.6 + 1.5 = 4.5 units.
  cairo_translate(cr, 0.0, outline * 0.6 + 1.5);
  cairo_new_path(cr);
  path(cr);
  cairo_set_source_rgba(cr, 0.05, 0.08, 0.2, 0.28);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2 * outline);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CairoStyle::shape(cairo_t* cr, const Path& path, Colour light, Colour dark, double outline, bool withShadow,
                       bool gloss, const Path& decorate) {
  if (withShadow) shadow(cr, path, outline);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  path(cr);
  if (outline > 0.0) {
    // Stroked at twice the width under the fill: only the outer half shows.
    source(cr, shade(dark, 0.5));
    cairo_set_line_width(cr, 2 * outline);
    cairo_stroke_preserve(cr);
  }
  double x0, y0, x1, y1;
  // Measures the filled area without its outline, so the gradient spans exactly the shape's own
  // top and bottom.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(body, 0.0, light.r, light.g, light.b, light.a);
  cairo_pattern_add_color_stop_rgba(body, 1.0, dark.r, dark.g, dark.b, dark.a);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  // Uses up the path and confines `decorate` and the gloss to the shape until the last
  // cairo_restore.
  cairo_clip(cr);
  if (decorate) {
    cairo_save(cr);
    decorate(cr);
    cairo_restore(cr);
  }
  if (gloss) {
    // A soft white sheen over the upper part.
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, y0, 0, y0 + (y1 - y0) * 0.55);
    cairo_pattern_add_color_stop_rgba(sheen, 0.0, 1, 1, 1, 0.42);
    cairo_pattern_add_color_stop_rgba(sheen, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    // Needs no path, as the clip bounds it; below the gradient's end its last stop, fully
    // transparent, carries on.
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
  }
  // cairo_restore leaves the current path alone, so whatever `decorate` left there is dropped
  // here.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void CairoStyle::fill(cairo_t* cr, const Path& path, Colour colour) {
  cairo_new_path(cr);
  path(cr);
  source(cr, colour);
  cairo_fill(cr);
}

namespace {

// Traces `path` afresh, with the round joins and caps every outline of the icons uses.
void roundPath(cairo_t* cr, const CairoStyle::Path& path) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  path(cr);
}

}  // namespace

void CairoStyle::fillStroke(cairo_t* cr, const Path& path, Colour colour, Colour line, double width) {
  cairo_save(cr);
  roundPath(cr, path);
  source(cr, colour);
  cairo_fill_preserve(cr);
  source(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CairoStyle::stroke(cairo_t* cr, const Path& path, Colour colour, double width) {
  cairo_save(cr);
  roundPath(cr, path);
  source(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void CairoStyle::roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Larger radii would make the corner arcs overlap; a box 184 × 70 allows at most 35, which gives
  // a pill.
  r = std::min({r, w / 2, h / 2});
  constexpr double kPi = std::numbers::pi;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void CairoStyle::star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Corners alternate between the two radii, π / points apart (36 degrees for 5 points); the
    // quarter turn back puts the first one straight up.
    const double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double r = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
  }
  cairo_close_path(cr);
}

void CairoStyle::circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
}

}  // namespace sky

namespace sky {

void CairoStyle::hole(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  // Under cairo's default winding rule the opposite turn cancels the enclosing shape's count to
  // zero, leaving the inside unfilled.
  cairo_arc_negative(cr, cx, cy, r, 2 * std::numbers::pi, 0);
  cairo_close_path(cr);
}

}  // namespace sky
