/*
 * Lays out a chart on an in-memory cairo image and writes it to a PNG file. The picture's size
 * follows from the number of columns and panels, and panels are drawn from top to bottom, each
 * scaled from its own values before its grid, bars and labels go on. Cairo keeps errors inside its
 * objects, so the drawing calls go unchecked and the status of the final write decides the result.
 */
#include "backends/sdl/pictures/ChartPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sky {

namespace {

void colour(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX, bool bold = false) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // `alignX` is the share of the text's advance that lies left of `x`: 0 starts there, 0.5
  // centres, 1 ends there. `y` is the baseline.
  cairo_move_to(cr, x - e.x_advance * alignX, y);
  cairo_show_text(cr, s.c_str());
}

std::string number(double v) {
  char out[32];
  // Whole numbers from 10 up and anything from 1000 up lose the decimal: 12 gives "12", 12.5 gives
  // "12.5", 5 gives "5.0".
  if (std::abs(v) >= 1000.0 || (std::abs(v - std::round(v)) < 1e-9 && std::abs(v) >= 10.0))
    std::snprintf(out, sizeof out, "%.0f", v);
  else
    std::snprintf(out, sizeof out, "%.1f", v);
  return out;
}

}  // namespace

bool ChartPainter::writePng(const Chart& chart, const std::string& path, std::string* error) {
  const int columns = static_cast<int>(chart.columns.size());
  const double left = 70, right = 20, top = 80, panelHeight = 220, gap = 60, bottom = 30;
  // 30 columns share 1100 units at about 36.7 each; 10 columns stop at 40 and 200 at 9, so the
  // picture grows wider instead. The inner max avoids dividing by zero without columns.
  const double column = std::max(9.0, std::min(40.0, 1100.0 / std::max(columns, 1)));
  const int width = static_cast<int>(left + right + column * std::max(columns, 1));
  // The last panel has no gap below it: two panels give 80 + 30 + 2 × 280 - 60 = 610.
  const int height = static_cast<int>(top + bottom + chart.panels.size() * (panelHeight + gap) - gap);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  colour(cr, 0xFFFFFF);
  // A new ARGB image starts out transparent, so the white ground has to be painted.
  cairo_paint(cr);
  colour(cr, 0x222222);
  text(cr, left, 32, chart.title, 18, 0.0, true);

  double y0 = top;
  for (const ChartPanel& panel : chart.panels) {
    const double base = y0 + panelHeight;
    // The scale: 0 (or the smallest power of ten) to the largest value, rounded up.
    double hi = 0.0, lo = panel.logScale ? 1e300 : 0.0;
    for (double v : panel.values)
      if (std::isfinite(v) && (!panel.logScale || v > 0.0)) {
        hi = std::max(hi, v);
        if (panel.logScale) lo = std::min(lo, v);
      }
    if (panel.logScale) {
      // Values 3 and 450 give a scale from 1 to 1000. If all values are 10, `lo * 10` still forces
      // a full decade, 10 to 100, so `yOf` never divides by zero.
      lo = std::pow(10.0, std::floor(std::log10(std::max(lo, 1e-9))));
      hi = std::pow(10.0, std::ceil(std::log10(std::max(hi, lo * 10.0))));
    } else {
      // A largest value of 7.2 gives 8, with ticks 2 apart; without a positive value the scale
      // ends at 1, to keep the division in `yOf` valid.
      hi = hi > 0.0 ? std::ceil(hi) : 1.0;
    }
    auto yOf = [&](double v) {
      const double f = panel.logScale ? (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo)) : v / hi;
      // y grows downwards, so height is taken off the base. The clamp keeps values off the scale,
      // such as negative ones, within the panel.
      return base - std::clamp(f, 0.0, 1.0) * panelHeight;
    };
    // Grid and scale labels.
    cairo_set_line_width(cr, 1.0);
    // On a log scale, one tick per power of ten; the slack in the bound keeps rounding from losing
    // the top one.
    std::vector<double> ticks;
    if (panel.logScale)
      for (double t = lo; t <= hi * 1.0001; t *= 10.0) ticks.push_back(t);
    else
      for (int i = 0; i <= 4; ++i) ticks.push_back(hi * i / 4.0);
    for (double t : ticks) {
      colour(cr, 0xDDDDDD);
      cairo_move_to(cr, left, yOf(t) + 0.5);
      cairo_line_to(cr, width - right, yOf(t) + 0.5);
      cairo_stroke(cr);
      colour(cr, 0x555555);
      text(cr, left - 6, yOf(t) + 4, number(t), 11, 1.0);
    }
    colour(cr, 0x222222);
    text(cr, left, y0 - 10, panel.title, 14, 0.0, true);
    // Bars; a column without a value gets a small grey mark on the base line.
    for (int i = 0; i < columns && i < static_cast<int>(panel.values.size()); ++i) {
      // Columns past the end of `values` stay empty, without even the grey mark.
      const double v = panel.values[static_cast<std::size_t>(i)];
      const double x = left + column * i;
      // The same test as in the scale loop, so zero or less never reaches the logarithm in `yOf`.
      if (!std::isfinite(v) || (panel.logScale && v <= 0.0)) {
        colour(cr, 0xBBBBBB);
        cairo_rectangle(cr, x + column * 0.3, base - 4, column * 0.4, 4);
        cairo_fill(cr);
        continue;
      }
      colour(cr, panel.colour);
      cairo_rectangle(cr, x + column * 0.15, yOf(v), column * 0.7, base - yOf(v));
      cairo_fill(cr);
    }
    if (!panel.noValue.empty()) {
      colour(cr, 0x777777);
      text(cr, width - right, y0 - 10, panel.noValue, 11, 1.0);
    }
    // Column labels: every one when they fit, else every fifth.
    const int every = column >= 22 ? 1 : 5;
    // Up to 50 columns are 22 or wider and all get labels; with more, the 1st, 5th, 10th and so on
    // do.
    colour(cr, 0x555555);
    for (int i = 0; i < columns; ++i)
      if ((i + 1) % every == 0 || every == 1 || i == 0)
        text(cr, left + column * (i + 0.5), base + 15, chart.columns[static_cast<std::size_t>(i)], 10, 0.5);
    y0 += panelHeight + gap;
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    // The status is a plain value, so it can still be read after the surface is gone.
    if (error) *error = path + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace sky
