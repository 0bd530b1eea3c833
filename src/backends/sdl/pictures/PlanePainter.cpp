/*
 * Paints a plane from above by turning its look into a Design in box units and stacking outlined
 * parts from back to front. The path functions only add outlines to the current Cairo path, so the
 * same ones serve the shadow, the filled parts and the clipping of the livery. Everything is laid
 * out around the centre line x = 50 with y growing towards the tail. wingY() ties engines, stars
 * and chevron to the wing, so its numbers must change together with those in wingPath().
 */
#include "backends/sdl/pictures/PlanePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "backends/sdl/pictures/CairoStyle.h"

namespace sky {

namespace {

using S = CairoStyle;
using Colour = CairoStyle::Colour;
constexpr double kLine = 4.0;  // outline width, in units of the 100 × 100 box

using Wing = PlaneLook::Wing;
using Tail = PlaneLook::Tail;
using Nose = PlaneLook::Nose;
using Livery = PlaneLook::Livery;

// A look in the units of the picture's box: the plane fills it from nose to tail.
struct Design {
  Wing wing;
  Tail tail;
  Nose nose;
  int engines;
  Livery livery;
  std::uint32_t body;
  std::uint32_t accent;
  double span;   // tip to tip
  double width;  // of the fuselage
};

constexpr double kLength = 85.0;  // nose to tail, in units of the box

Design designOf(const PlaneLook& look) {
  // Brings free values into what the drawing can show. Engines become 0, 2 or 4, so 1 gives none
  // and 3 gives 2. A span of 1.0 becomes 85 units, while 1.3 would be 110.5 and is held at 96,
  // leaving the tips 2 units inside the box.
  return {look.wing,
          look.tail,
          look.nose,
          look.engines >= 4 ? 4 : look.engines >= 2 ? 2 : 0,
          look.livery,
          look.main,
          look.second,
          std::clamp(static_cast<double>(look.span) * kLength, 60.0, 96.0),
          std::clamp(static_cast<double>(look.girth) * kLength, 9.0, 17.0)};
}

double noseTop(const Design& d) { return d.nose == Nose::Jet ? 5 : 11; }

// Where the middle of the wing lies at distance `dx` from the centre line.
double wingY(const Design& d, double dx) {
  // t runs from 0 at the centre line to 1 at the tip, on either side. A swept wing's middle
  // therefore goes from 42 at the root to 58 at the tip, while a forward-swept one goes from 55 up
  // to 41.
  const double t = std::fabs(dx) / (d.span / 2);
  switch (d.wing) {
    case Wing::Swept: return 42 + 16 * t;
    case Wing::Delta: return 58 + 12 * t;
    case Wing::ForwardSwept: return 55 - 14 * t;
    case Wing::Biplane: return 39;
    default: return 45;
  }
}

void fuselagePath(const Design& d, cairo_t* c) {
  const double top = noseTop(d), w = d.width / 2;
  const bool jet = d.nose == Nose::Jet;
  // Goes down the right side from the nose to the tail at y = 94, then back up the left with the
  // same control points mirrored. A jet's nose is drawn out to a point by control points nearer
  // the centre line and further back.
  cairo_move_to(c, 50, top);
  cairo_curve_to(c, 50 + w * (jet ? 0.35 : 0.9), top + (jet ? 6 : 0), 50 + w, top + (jet ? 14 : 6), 50 + w, top + 22);
  cairo_line_to(c, 50 + w * 0.9, 70);
  cairo_curve_to(c, 50 + w * 0.8, 84, 50 + w * 0.35, 93, 50, 94);
  cairo_curve_to(c, 50 - w * 0.35, 93, 50 - w * 0.8, 84, 50 - w * 0.9, 70);
  cairo_line_to(c, 50 - w, top + 22);
  cairo_curve_to(c, 50 - w, top + (jet ? 14 : 6), 50 - w * (jet ? 0.35 : 0.9), top + (jet ? 6 : 0), 50, top);
  cairo_close_path(c);
}

// Both wings as one shape: a polygon given for the right side, mirrored.
void mirrored(cairo_t* c, std::initializer_list<std::pair<double, double>> right) {
  cairo_new_sub_path(c);
  // After cairo_new_sub_path there is no current point, so the first line_to acts as a move_to.
  for (const auto& [x, y] : right) cairo_line_to(c, 50 + x, y);
  const auto* end = right.end();
  for (const auto* p = end; p != right.begin();) {
    --p;
    cairo_line_to(c, 50 - p->first, p->second);
  }
  cairo_close_path(c);
}

void wingPath(const Design& d, cairo_t* c, bool lower = false) {
  const double s = d.span / 2;
  switch (d.wing) {
    case Wing::Straight: S::roundedRect(c, 50 - s, 37, 2 * s, 16, 7); break;
    case Wing::Swept: mirrored(c, {{0, 30}, {6, 32}, {s, 54}, {s - 1, 61}, {6, 52}, {0, 52}}); break;
    case Wing::Delta: mirrored(c, {{0, 22}, {5, 26}, {s, 76}, {s - 3, 81}, {0, 78}}); break;
    case Wing::Elliptic:
      // A unit circle stretched to half the span by 10. The restore brings back the old scale but
      // keeps the path, so a later outline is not stretched with it.
      cairo_save(c);
      cairo_translate(c, 50, 45);
      cairo_scale(c, s, 10);
      S::circle(c, 0, 0, 1);
      cairo_restore(c);
      break;
    case Wing::ForwardSwept: mirrored(c, {{0, 46}, {s - 2, 34}, {s, 40}, {6, 64}, {0, 64}}); break;
    case Wing::Biplane:
      // The lower wing is 84% of the upper one's span and lies further back, at 47 to 59 against
      // 31 to 46, so it shows behind it.
      if (lower)
        S::roundedRect(c, 50 - s * 0.84, 47, 1.68 * s, 12, 6);
      else
        S::roundedRect(c, 50 - s, 31, 2 * s, 15, 7);
      break;
  }
}

void tailPath(const Design& d, cairo_t* c) {
  switch (d.tail) {
    case Tail::Plain:
    // Both have the same tailplane; fins() makes the difference.
    case Tail::TwinFin: mirrored(c, {{0, 78}, {15, 82}, {16, 88}, {0, 88}}); break;
    case Tail::VTail:
      for (int side : {-1, 1}) {
        cairo_save(c);
        cairo_translate(c, 50, 86);
        // About 31 degrees, turned opposite ways, so that both outer ends lean towards the nose.
        cairo_rotate(c, side * -0.55);
        S::roundedRect(c, side > 0 ? 0 : -16, -4, 16, 8, 4);
        cairo_restore(c);
      }
      break;
    // This one sits near the nose, at y 20 to 29, which is why paint() draws it apart from the
    // other tails.
    case Tail::Canard: mirrored(c, {{0, 20}, {13, 25}, {13, 29}, {0, 29}}); break;
    case Tail::None: break;
  }
}

// The engine pods' centres, left to right.
std::vector<double> engineXs(const Design& d) {
  // Fractions of half the span, so the pods move with the wing: at a span of 85 a pair sits 19.55
  // units from the centre. Without engines the list is empty and the loops over it do nothing.
  const double s = d.span / 2;
  if (d.engines == 2) return {-0.46 * s, 0.46 * s};
  if (d.engines == 4) return {-0.72 * s, -0.4 * s, 0.4 * s, 0.72 * s};
  return {};
}

void enginePath(const Design& d, cairo_t* c) {
  // A pod starts 12 units ahead of the wing's middle and ends 7 behind it. paint() uses the same
  // 12 to find the pod's front.
  for (double dx : engineXs(d)) S::roundedRect(c, 50 + dx - 4.5, wingY(d, dx) - 12, 9, 19, 4.5);
}

void silhouette(const Design& d, cairo_t* c) {
  // All parts go into one path, so that the plane casts a single shadow; the parts themselves are
  // then drawn without one.
  wingPath(d, c);
  if (d.wing == Wing::Biplane) wingPath(d, c, true);
  tailPath(d, c);
  enginePath(d, c);
  fuselagePath(d, c);
}

// A turning propeller: a pale disc with two dark blades.
void propeller(cairo_t* cr, double x, double y, double radius) {
  S::fill(cr, [=](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, x, y);
    // Flattened to 22% of its width: a radius of 17 gives a disc 34 wide and about 7.5 high.
    cairo_scale(c, radius, radius * 0.22);
    S::circle(c, 0, 0, 1);
    cairo_restore(c);
  }, S::hex(0xFFFFFF, 0.45));
  S::stroke(cr, [=](cairo_t* c) {
    cairo_move_to(c, x - radius * 0.9, y + 0.8);
    cairo_line_to(c, x + radius * 0.9, y - 0.8);
  }, S::hex(0x3A3F4B, 0.85), 2.6);
  S::shape(cr, [=](cairo_t* c) { S::circle(c, x, y, 3.6); }, S::hex(0xE8EEF5), S::hex(0x9AA5B5), 2, false, false);
}

// The livery painted over the wings (clipped to them).
void wingLivery(const Design& d, cairo_t* c) {
  // Also called for the tail and, for dots and camouflage, the fuselage. Marks are placed in box
  // units and not relative to the part, so a pattern runs on from one part to the next.
  const Colour accent = S::hex(d.accent);
  const double s = d.span / 2;
  cairo_set_source_rgba(c, accent.r, accent.g, accent.b, accent.a);
  switch (d.livery) {
    case Livery::WingTips:
      // Covers what lies beyond 68% of the half span: with a span of 80, x below 22.8 and above
      // 77.2. Even at the smallest span of 60 that is 20.4 from the centre, past the tail's 16, so
      // the tail stays plain.
      cairo_rectangle(c, 0, 0, 50 - 0.68 * s, 100);
      cairo_rectangle(c, 50 + 0.68 * s, 0, 100, 100);
      cairo_fill(c);
      break;
    case Livery::Checker:
      for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
          const double x = i * 5.0, y = j * 5.0;
          // Leaves out every other square, and those whose middle is nearer the centre than 62% of
          // the half span.
          if ((i + j) % 2 || std::fabs(x + 2.5 - 50) < 0.62 * s) continue;
          cairo_rectangle(c, x, y, 5, 5);
        }
      cairo_fill(c);
      break;
    case Livery::Stars:
      for (int side : {-1, 1}) S::star(c, 50 + side * 0.82 * s, wingY(d, 0.82 * s) + 0.5, 6.5, 2.8, 5);
      cairo_fill(c);
      break;
    case Livery::Bars:
      for (double t : {0.84, 0.94}) {
        // Each bar is 5% of the half span wide and centred on t; the left one starts at t + 0.025
        // because rectangles grow to the right.
        cairo_rectangle(c, 50 + (t - 0.025) * s, 0, 0.05 * s, 100);
        cairo_rectangle(c, 50 - (t + 0.025) * s, 0, 0.05 * s, 100);
      }
      cairo_fill(c);
      break;
    case Livery::Dots:
      // Odd rows are shifted by half a step, and 14 steps of 8 reach past the box.
      for (int i = 0; i < 14; ++i)
        for (int j = 0; j < 14; ++j) S::circle(c, i * 8.0 + (j % 2) * 4.0, j * 8.0, 1.9);
      cairo_fill(c);
      break;
    case Livery::Chevron:
      cairo_set_line_width(c, 4.5);
      // Follows the wing's middle 3 units behind it, so the chevron points the way the wing is
      // swept.
      cairo_move_to(c, 50 - s, wingY(d, s) + 3);
      cairo_line_to(c, 50, wingY(d, 0) + 3);
      cairo_line_to(c, 50 + s, wingY(d, s) + 3);
      cairo_stroke(c);
      break;
    case Livery::Camo: {
      // Centre and radius of each blob. The first, stretched 1.6 times sideways, covers x 8.4 to
      // 27.6 and y 38 to 50.
      const double blobs[][3] = {{18, 44, 6}, {34, 50, 5}, {68, 42, 6}, {82, 50, 5}, {28, 66, 6}, {74, 70, 6},
                                 {50, 30, 4}, {44, 80, 5}, {60, 58, 5}, {12, 56, 4}, {90, 44, 4}};
      for (const auto& b : blobs) {
        cairo_save(c);
        cairo_translate(c, b[0], b[1]);
        cairo_scale(c, 1.6, 1.0);
        S::circle(c, 0, 0, b[2]);
        cairo_restore(c);
      }
      cairo_fill(c);
      break;
    }
    default: break;
  }
}

// The livery painted over the fuselage (clipped to it).
void bodyLivery(const Design& d, cairo_t* c) {
  const Colour accent = S::hex(d.accent);
  cairo_set_source_rgba(c, accent.r, accent.g, accent.b, accent.a);
  switch (d.livery) {
    case Livery::Stripe:
    case Livery::WingTips:
    case Livery::Chevron:
      cairo_rectangle(c, 50 - d.width * 0.13, 0, d.width * 0.26, 100);
      cairo_fill(c);
      break;
    case Livery::Bolt:
      cairo_move_to(c, 52, 36);
      cairo_line_to(c, 45, 58);
      cairo_line_to(c, 51, 57);
      cairo_line_to(c, 47, 80);
      cairo_line_to(c, 56, 53);
      cairo_line_to(c, 50, 54);
      cairo_close_path(c);
      cairo_fill(c);
      break;
    case Livery::Dots:
    case Livery::Camo:
      wingLivery(d, c);
      break;
    case Livery::Bands:
      // Where the model's rings lie: 5, 18 and 31 hundredths of its length behind the middle.
      for (double z : {0.05, 0.18, 0.31}) cairo_rectangle(c, 0, 51 + z * kLength - 2.6, 100, 5.2);
      cairo_fill(c);
      break;
    case Livery::Checker:
      cairo_rectangle(c, 0, 78, 100, 5);
      cairo_fill(c);
      break;
    default: break;
  }
}

// The upright fins seen from above: thin blades in the second colour.
void fins(const Design& d, cairo_t* cr) {
  // The two slanted surfaces get no upright fin on top. Every other tail gets one in the middle,
  // even Canard and None, except the twin, whose fins stand near the tailplane's ends.
  if (d.tail == Tail::VTail) return;
  const Colour fill = S::hex(d.accent), line = S::hex(0x3A3F4B);
  if (d.tail == Tail::TwinFin) {
    for (int side : {-1, 1})
      S::fillStroke(cr, [=](cairo_t* c) { S::roundedRect(c, 50 + side * 15.5 - 1.6, 77, 3.2, 13, 1.6); }, fill, line, 1.4);
  } else {
    S::fillStroke(cr, [](cairo_t* c) { S::roundedRect(c, 48.4, 74, 3.2, 18, 1.6); }, fill, line, 1.4);
  }
}

}  // namespace

void PlanePainter::paint(const PlaneLook& look, cairo_t* cr) {
  // The context's current colour and path are reused from part to part, so the order of the calls
  // below is the order of the layers.
  const Design d = designOf(look);
  const Colour body = S::hex(d.body);
  const Colour light = S::shade(body, 1.35), dark = S::shade(body, 0.78);
  const Colour wingLight = S::shade(body, 1.2), wingDark = S::shade(body, 0.7);

  S::shadow(cr, [&](cairo_t* c) { silhouette(d, c); }, kLine);
  // Back to front: tail and lower wing, wings, engines, fuselage, canopy, propeller.
  if (d.tail != Tail::Canard && d.tail != Tail::None)
    S::shape(cr, [&](cairo_t* c) { tailPath(d, c); }, wingLight, wingDark, kLine, false, false,
             [&](cairo_t* c) { wingLivery(d, c); });
  // Drawn before the upper wing, in darker tones and without livery, so that it reads as lying
  // underneath.
  if (d.wing == Wing::Biplane)
    S::shape(cr, [&](cairo_t* c) { wingPath(d, c, true); }, wingDark, S::shade(wingDark, 0.85), kLine, false, false);
  S::shape(cr, [&](cairo_t* c) { wingPath(d, c); }, wingLight, wingDark, kLine, false, true,
           [&](cairo_t* c) { wingLivery(d, c); });
  if (d.engines > 0) {
    S::shape(cr, [&](cairo_t* c) { enginePath(d, c); }, S::hex(0xE8EEF5), S::hex(0x9AA5B5), kLine * 0.8, false,
             true);
    for (double dx : engineXs(d)) {
      const double x = 50 + dx, y = wingY(d, dx) - 12;
      // The nose decides for the engines too: propeller planes get a small propeller on each pod,
      // the others a dark round opening.
      if (d.nose == Nose::Propeller)
        propeller(cr, x, y - 1, 9);
      else
        S::fill(cr, [=](cairo_t* c) { S::circle(c, x, y + 3.5, 2.6); }, S::hex(0x3A3F4B));
    }
  }
  S::shape(cr, [&](cairo_t* c) { fuselagePath(d, c); }, light, dark, kLine, false, true,
           [&](cairo_t* c) { bodyLivery(d, c); });
  // Comes after the fuselage because it lies across it.
  if (d.tail == Tail::Canard)
    S::shape(cr, [&](cairo_t* c) { tailPath(d, c); }, wingLight, wingDark, kLine * 0.8, false, false);
  fins(d, cr);
  // The canopy: tinted glass with a bright streak.
  const double top = noseTop(d);
  // An ellipse 60% of the fuselage's width, 20 units behind the nose, so it moves with noseTop().
  S::shape(cr, [&](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 50, top + 20);
    cairo_scale(c, d.width * 0.3, 8.5);
    S::circle(c, 0, 0, 1);
    cairo_restore(c);
  }, S::hex(0xC9F1FF), S::hex(0x2F7FD6), 2.5, false, false);
  S::stroke(cr, [&](cairo_t* c) {
    cairo_move_to(c, 50 - d.width * 0.12, top + 16);
    cairo_line_to(c, 50 - d.width * 0.12, top + 21);
  }, S::hex(0xFFFFFF, 0.85), 1.8);
  // Last, so that the disc lies over the nose and wings.
  if (d.nose == Nose::Propeller) propeller(cr, 50, top - 1, 17);
}

}  // namespace sky
