/*
 * Draws the game's icons, switches and cards from code, looked up by name. `paint` finds a painter
 * in a fixed table and runs it on the caller's context, while `icons` lists the same names with
 * their sizes, so a new picture needs an entry in both. Painters work in fixed box units and set
 * no overall scale, so the caller must set the transform first. Each picture is built from back to
 * front by CairoStyle calls, and later layers hide the ends and seams of earlier ones, so the
 * order of calls matters.
 */
#include "backends/sdl/pictures/IconPainter.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "backends/sdl/pictures/CairoStyle.h"

namespace sky {

namespace {

using S = CairoStyle;
using Colour = CairoStyle::Colour;
constexpr double kPi = std::numbers::pi;

Colour hex(std::uint32_t rgb, double a = 1.0) { return S::hex(rgb, a); }
// Set during start-up; `S::hex` only computes from its arguments, so the order in which globals
// are initialised does not matter.
const Colour kWhite = hex(0xFFFFFF);

// A round button face in two shades.
void roundButton(cairo_t* cr, std::uint32_t light, std::uint32_t dark) {
  // Radius 42 plus the outline of 5 spans 3 to 97 across. The centre is at 49, a unit above the
  // box's middle, as the shadow adds height only below. Symbols on the button are placed around
  // (50, 49).
  S::shape(cr, [](cairo_t* c) { S::circle(c, 50, 49, 42); }, hex(light), hex(dark), 5);
}

// A white symbol with a thin dark edge, drawn on a button.
void whiteSymbol(cairo_t* cr, const S::Path& path) { S::shape(cr, path, kWhite, hex(0xE8EEF5), 3.5, false, false); }

void coin(cairo_t* cr) {
  S::shape(cr, [](cairo_t* c) { S::circle(c, 50, 50, 42); }, hex(0xFFE680), hex(0xF29E1F), 5);
  S::stroke(cr, [](cairo_t* c) { S::circle(c, 50, 50, 32); }, hex(0xC77A0E, 0.55), 3);
  S::shape(cr, [](cairo_t* c) { S::star(c, 50, 51, 20, 9, 5); }, hex(0xFFF6C2), hex(0xFFC53D), 2.5, false, false);
  // The glint is a circle squashed to an ellipse 20 by 9 and tilted. Points are transformed as
  // they are added to the path, so restoring the context inside the callback keeps the ellipse but
  // gives back the normal units.
  S::fill(cr, [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 33, 30);
    cairo_rotate(c, -0.6);
    cairo_scale(c, 1.0, 0.45);
    S::circle(c, 0, 0, 10);
    cairo_restore(c);
  }, hex(0xFFFFFF, 0.7));
}

// The key lies along the diagonal, ring at the lower left.
void keyPath(cairo_t* c) {
  cairo_save(c);
  cairo_translate(c, 50, 50);
  cairo_rotate(c, -kPi / 4);
  // The turn of -45 degrees takes the ring's centre from (-22, 0) to about (34, 66) in the box.
  S::circle(c, -22, 0, 17);
  // The outline also grows into the hole: at 5 wide it leaves an opening of radius 7 - 5 = 2.
  S::hole(c, -22, 0, 7);
  // The shaft starts at -8, clear of the hole's edge at -15. Reaching over the hole, it would
  // raise the winding count there and fill it again. The teeth start inside the shaft, so all
  // parts join into one outline.
  S::roundedRect(c, -8, -6, 44, 12, 4);
  S::roundedRect(c, 20, 2, 8, 14, 2);
  S::roundedRect(c, 31, 2, 7, 10, 2);
  cairo_restore(c);  // the path stays; only the turn is undone
}

void key(cairo_t* cr, bool held) {
  // A missing key keeps the same outline path but turns a slightly see-through grey, with no
  // shadow or gloss.
  if (held)
    S::shape(cr, keyPath, hex(0xFFE680), hex(0xF29E1F), 5);
  else
    S::shape(cr, keyPath, hex(0xC5CED9, 0.9), hex(0x8F9BAA, 0.9), 4, false, false);
}

void gift(cairo_t* cr) {
  const Colour redLight = hex(0xFF6B6B), redDark = hex(0xD63447);
  const Colour gold = hex(0xFFE066), goldDark = hex(0xF4A91D);
  // The bow: two loops and a knot.
  for (int side : {-1, 1})
    S::shape(cr, [side](cairo_t* c) {
      cairo_save(c);
      // `side` mirrors both the offset and the tilt, placing the loops at x 37 and 63. They come
      // first, so that the lid and knot cover their inner ends.
      cairo_translate(c, 50 + side * 13, 22);
      cairo_rotate(c, side * -0.45);
      cairo_scale(c, 1.0, 0.62);
      S::circle(c, 0, 0, 14);
      cairo_restore(c);
    }, gold, goldDark, 4);
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 18, 44, 64, 44, 6); }, redLight, redDark, 5);
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 11, 30, 78, 18, 6); }, hex(0xFF8787), redDark, 5, false);
  // The ribbon runs from the lid's top at 30 to the box's bottom at 30 + 58 = 88, so it has to
  // change along with either of them.
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 43, 30, 14, 58, 2); }, gold, goldDark, 4, false, false);
  S::shape(cr, [](cairo_t* c) { S::circle(c, 50, 27, 7); }, gold, goldDark, 4, false);
}

void shop(cairo_t* cr) {
  // The handle goes behind the bag.
  S::stroke(cr, [](cairo_t* c) { cairo_arc(c, 50, 36, 17, kPi, 2 * kPi); }, hex(0x4A2C8F), 13);
  // The same arc, narrower: 13 under 5 leaves a dark edge of (13 - 5) / 2 = 4 on each side. Its
  // ends at y 36 disappear behind the bag, whose top is at 34.
  S::stroke(cr, [](cairo_t* c) { cairo_arc(c, 50, 36, 17, kPi, 2 * kPi); }, hex(0xC7A6FF), 5);
  S::shape(cr, [](cairo_t* c) {
    // Runs clockwise from the end of the top left corner; the last curve comes back to this point,
    // so closing adds no visible edge.
    cairo_move_to(c, 24, 34);
    cairo_line_to(c, 76, 34);
    cairo_curve_to(c, 80, 34, 81, 36, 81.5, 40);
    cairo_line_to(c, 85, 82);
    cairo_curve_to(c, 85.5, 87, 83, 90, 78, 90);
    cairo_line_to(c, 22, 90);
    cairo_curve_to(c, 17, 90, 14.5, 87, 15, 82);
    cairo_line_to(c, 18.5, 40);
    cairo_curve_to(c, 19, 36, 20, 34, 24, 34);
    cairo_close_path(c);
  }, hex(0xB98CFF), hex(0x6E45D6), 5);
  S::shape(cr, [](cairo_t* c) { S::star(c, 50, 62, 15, 6.5, 5); }, hex(0xFFF3B0), hex(0xFFC53D), 3, false, false);
}

void gearPath(cairo_t* c) {
  constexpr int kTeeth = 8;
  cairo_new_sub_path(c);
  for (int i = 0; i < kTeeth; ++i) {
    // Tooth `i` is centred on angle `a` and owns 22.5 degrees to either side, so it ends exactly
    // where the next begins.
    const double a = i * 2 * kPi / kTeeth;
    const double half = kPi / kTeeth;
    // Root, flank up, flat top, flank down.
    cairo_arc(c, 50, 50, 31, a - half, a - half * 0.55);
    // cairo_arc joins its start to the current point with a straight line, which makes the flanks.
    // The factors must keep the angles rising from arc to arc: when an end angle is below its
    // start, cairo_arc adds a full turn.
    cairo_arc(c, 50, 50, 43, a - half * 0.38, a + half * 0.38);
    cairo_arc(c, 50, 50, 31, a + half * 0.55, a + half);
  }
  cairo_close_path(c);
  S::hole(c, 50, 50, 12);
}

void settings(cairo_t* cr) {
  S::shape(cr, gearPath, hex(0xB8CAE0), hex(0x5D7896), 5);
  // The pale ring at radius 20 lies on the body, between the hole at 12 and the tooth roots at 31.
  S::stroke(cr, [](cairo_t* c) { S::circle(c, 50, 50, 20); }, hex(0xFFFFFF, 0.5), 3);
}

void missions(cairo_t* cr) {
  const Colour paper = hex(0xFFF6DC), paperDark = hex(0xEFCF8F);
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 20, 16, 60, 70, 4); }, paper, paperDark, 5);
  for (double y : {36.0, 51.0, 66.0}) {
    S::fill(cr, [y](cairo_t* c) { S::circle(c, 32, y, 4); }, hex(0x2EAD4B));
    S::stroke(cr, [y](cairo_t* c) {
      cairo_move_to(c, 41, y);
      cairo_line_to(c, 70, y);
    }, hex(0x9C6B2F, 0.65), 4);
  }
  // The two rolls go on last and hide the sheet's ends: the paper runs from 16 to 86, the rolls
  // cover 9 to 23 and 79 to 93.
  for (double y : {9.0, 79.0})
    S::shape(cr, [y](cairo_t* c) { S::roundedRect(c, 13, y, 74, 14, 7); }, hex(0xF7E2B0), hex(0xC9964A), 4.5, false);
}

void hand(cairo_t* cr) {
  // A pointing hand, tilted a little as if tapping, with a blue cuff.
  cairo_save(cr);
  // Transforms apply to points in reverse order: the centre moves to the origin, then come scale
  // and turn, then the way back. The hand thus shrinks and tilts about (50, 50), and its outlines
  // shrink with it, from 5 to 4.5.
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.2);
  cairo_scale(cr, 0.9, 0.9);
  cairo_translate(cr, -50, -50);
  // One path for all the parts, so only the outer contour gets an outline. They all wind the same
  // way, which keeps the overlaps filled.
  auto path = [](cairo_t* c) {
    S::roundedRect(c, 39, 4, 17, 50, 8.5);   // the pointing finger
    S::roundedRect(c, 31, 38, 46, 44, 15);   // the palm
    S::roundedRect(c, 53, 37, 13, 22, 6.5);  // folded fingers
    S::roundedRect(c, 64, 43, 13, 21, 6.5);
    cairo_save(c);
    cairo_translate(c, 32, 58);
    cairo_rotate(c, -0.75);
    S::roundedRect(c, -7.5, -19, 15, 28, 7.5);  // the thumb
    cairo_restore(c);
  };
  // The cuff goes under the hand: the palm reaches down to 82 and covers its top edge at 76.
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 33, 76, 42, 18, 5); }, hex(0x6FB6FF), hex(0x2F6FE0), 5);
  S::shape(cr, path, hex(0xFFFFFF), hex(0xDCE4EE), 5);
  // The fill hides the edges between fingers inside the joint path, so two short lines bring them
  // back.
  S::stroke(cr, [](cairo_t* c) {
    cairo_move_to(c, 56.5, 48);
    cairo_line_to(c, 56.5, 54);
    cairo_move_to(c, 67.5, 53);
    cairo_line_to(c, 67.5, 59);
  }, hex(0x7A8699), 2.5);
  cairo_restore(cr);
}

void video(cairo_t* cr) {
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 8, 22, 84, 60, 15); }, hex(0xFFC15E), hex(0xF57C00), 5);
  whiteSymbol(cr, [](cairo_t* c) {
    cairo_move_to(c, 42, 37);
    cairo_line_to(c, 64, 52);
    cairo_line_to(c, 42, 67);
    cairo_close_path(c);
  });
  // The "AD" tag.
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 58, 10, 34, 20, 8); }, hex(0xFF6B6B), hex(0xD63447), 3.5, false);
  // "AD" drawn as strokes, so the picture needs no font.
  S::stroke(cr, [](cairo_t* c) {
    cairo_move_to(c, 64, 26);
    cairo_line_to(c, 69.5, 14);
    cairo_line_to(c, 75, 26);
    cairo_move_to(c, 66, 22);
    cairo_line_to(c, 73, 22);
    cairo_move_to(c, 79, 14);
    cairo_line_to(c, 79, 26);
    cairo_line_to(c, 81, 26);
    cairo_curve_to(c, 88, 26, 88, 14, 81, 14);
    // Closes only the last subpath, the D, with its top edge; the strokes of the A stay open.
    cairo_close_path(c);
  }, kWhite, 2.8);
}

void redo(cairo_t* cr) {
  // A thick arrow turning clockwise round to the top right.
  constexpr double kFrom = 0.72 * kPi, kTo = 1.78 * kPi, kCx = 48, kCy = 54, kR = 27;
  auto arc = [=](cairo_t* c) { cairo_arc(c, kCx, kCy, kR, kFrom, kTo); };
  auto head = [=](cairo_t* c) {
    // The arc ends at about (68.8, 36.8), at the upper right.
    const double ex = kCx + kR * std::cos(kTo), ey = kCy + kR * std::sin(kTo);
    const double tx = -std::sin(kTo), ty = std::cos(kTo);  // the way the arc runs at its end
    // The tip lies 17 units ahead along the tangent, near (79.6, 49.9); the other two corners are
    // 15 to either side and 2 back, so the head overlaps the arc's end.
    cairo_move_to(c, ex + tx * 17, ey + ty * 17);
    cairo_line_to(c, ex - ty * 15 - tx * 2, ey + tx * 15 - ty * 2);
    cairo_line_to(c, ex + ty * 15 - tx * 2, ey - tx * 15 - ty * 2);
    cairo_close_path(c);
  };
  cairo_save(cr);
  // Repeats by hand the colour and the 4.5 shift that `S::shadow` uses for an outline of 5, since
  // an open arc has no filled shape to pass there. Both shadows come before any solid part, or the
  // head's would fall on the arc.
  cairo_translate(cr, 0, 4.5);
  S::stroke(cr, arc, hex(0x0D1433, 0.28), 25);
  cairo_restore(cr);
  S::shadow(cr, head);
  S::stroke(cr, arc, hex(0x0B5E93), 25);
  S::shape(cr, head, hex(0x6FD3FF), hex(0x1A9BE0), 5, false, false);
  // Drawn after the head, so the light band covers the head's outline where the two meet. Against
  // the dark stroke of 25 it leaves an edge of 5, equal to the head's outline.
  S::stroke(cr, arc, hex(0x2FA9E8), 15);
  S::stroke(cr, [=](cairo_t* c) { cairo_arc(c, kCx, kCy, kR + 2, 1.05 * kPi, 1.45 * kPi); }, hex(0xFFFFFF, 0.45), 4);
}

void home(cairo_t* cr) {
  // The chimney's foot at 38 lies below the roof's slope, which passes about 21 to 32 over its
  // width, so the roof drawn later hides it.
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 62, 14, 11, 24, 2); }, hex(0xB0715A), hex(0x7D4A38), 4);
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 22, 44, 56, 44, 5); }, hex(0xFFE08A), hex(0xF2A541), 5);
  S::shape(cr, [](cairo_t* c) {
    cairo_move_to(c, 50, 10);
    cairo_line_to(c, 90, 48);
    cairo_line_to(c, 10, 48);
    cairo_close_path(c);
  }, hex(0xFF7A7A), hex(0xD63447), 5, false);
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 42, 60, 16, 28, 3); }, hex(0x8E5B44), hex(0x5E3A2A), 3, false, false);
}

void play(cairo_t* cr) {
  roundButton(cr, 0x8BEA7E, 0x24A147);
  whiteSymbol(cr, [](cairo_t* c) {
    // The corners average to x (40 + 70 + 40) / 3 = 50 and y (30 + 49 + 68) / 3 = 49, the centre
    // of the button.
    cairo_move_to(c, 40, 30);
    cairo_line_to(c, 70, 49);
    cairo_line_to(c, 40, 68);
    cairo_close_path(c);
  });
}

void closeButton(cairo_t* cr) {
  roundButton(cr, 0xFF8A80, 0xE0323A);
  // Both bars are stroked together in dark, then together in white 7 narrower, so no dark edge
  // cuts through the crossing.
  S::stroke(cr, [](cairo_t* c) {
    cairo_move_to(c, 35, 34);
    cairo_line_to(c, 65, 64);
    cairo_move_to(c, 65, 34);
    cairo_line_to(c, 35, 64);
  }, hex(0xA61B22), 17);
  S::stroke(cr, [](cairo_t* c) {
    cairo_move_to(c, 35, 34);
    cairo_line_to(c, 65, 64);
    cairo_move_to(c, 65, 34);
    cairo_line_to(c, 35, 64);
  }, kWhite, 10);
}

void lock(cairo_t* cr) {
  auto shackle = [](cairo_t* c) {
    // The legs end at 48, under the body that starts at 44, so their round caps never show.
    cairo_move_to(c, 32, 48);
    cairo_line_to(c, 32, 34);
    cairo_arc(c, 50, 34, 18, kPi, 2 * kPi);
    cairo_line_to(c, 68, 48);
  };
  S::stroke(cr, shackle, hex(0x55606E), 17);
  S::stroke(cr, shackle, hex(0xC9D2DD), 8);
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 20, 44, 60, 46, 11); }, hex(0xFFDA6B), hex(0xF2A019), 5);
  S::fill(cr, [](cairo_t* c) {
    S::circle(c, 50, 62, 7);
    // Goes clockwise like the circle above it. Wound the other way, the overlap between 64 and 69
    // would cancel out and stay unfilled.
    cairo_move_to(c, 46, 64);
    cairo_line_to(c, 54, 64);
    cairo_line_to(c, 56, 78);
    cairo_line_to(c, 44, 78);
    cairo_close_path(c);
  }, hex(0x7A4B0C));
}

void star(cairo_t* cr) {
  // Centred at 54 because a five-pointed star is not symmetric top to bottom: it reaches 45 up, to
  // 9, but only 45 × cos 36° ≈ 36.4 down, to about 90.4.
  S::shape(cr, [](cairo_t* c) { S::star(c, 50, 54, 45, 21, 5); }, hex(0xFFEA70), hex(0xFFA000), 5);
}

void check(cairo_t* cr) {
  roundButton(cr, 0x8BEA7E, 0x24A147);
  auto tick = [](cairo_t* c) {
    cairo_move_to(c, 30, 50);
    cairo_line_to(c, 44, 64);
    cairo_line_to(c, 70, 36);
  };
  // The edge shows (17 - 10) / 2 = 3.5 wide around the white tick.
  S::stroke(cr, tick, hex(0x17692E), 17);
  S::stroke(cr, tick, kWhite, 10);
}

void music(cairo_t* cr) {
  roundButton(cr, 0xC9A0FF, 0x7B4DDB);
  whiteSymbol(cr, [](cairo_t* c) {
    for (double x : {36.0, 62.0}) {
      cairo_save(c);
      // The right note head sits 6 higher, following the rising beam. The exact comparison works
      // because `x` is the very literal from the loop.
      cairo_translate(c, x, x == 36.0 ? 66 : 60);
      cairo_rotate(c, -0.4);
      cairo_scale(c, 1.0, 0.72);
      S::circle(c, 0, 0, 9);
      cairo_restore(c);
    }
    // Stems and beam form one clockwise outline, the direction of the heads, so the places where
    // they overlap stay filled.
    cairo_move_to(c, 41, 64);
    cairo_line_to(c, 41, 32);
    cairo_line_to(c, 68, 24);
    cairo_line_to(c, 68, 58);
    cairo_line_to(c, 63, 58);
    cairo_line_to(c, 63, 33);
    cairo_line_to(c, 46, 38);
    cairo_line_to(c, 46, 64);
    cairo_close_path(c);
  });
}

void sound(cairo_t* cr) {
  roundButton(cr, 0x7FD1FF, 0x1E88E5);
  whiteSymbol(cr, [](cairo_t* c) {
    // The speaker's outline is symmetric about y 49, the height on which the waves are centred.
    cairo_move_to(c, 24, 40);
    cairo_line_to(c, 36, 40);
    cairo_line_to(c, 52, 26);
    cairo_line_to(c, 52, 72);
    cairo_line_to(c, 36, 58);
    cairo_line_to(c, 24, 58);
    cairo_close_path(c);
  });
  for (double r : {12.0, 22.0})
    S::stroke(cr, [r](cairo_t* c) { cairo_arc(c, 54, 49, r, -0.9, 0.9); }, kWhite, 6);
}

void vibration(cairo_t* cr) {
  roundButton(cr, 0xFFC15E, 0xF57C00);
  whiteSymbol(cr, [](cairo_t* c) { S::roundedRect(c, 37, 22, 26, 54, 6); });
  S::fill(cr, [](cairo_t* c) { S::roundedRect(c, 41, 28, 18, 38, 2); }, hex(0xF8A63C));
  for (int side : {-1, 1})
    S::stroke(cr, [side](cairo_t* c) {
      // `side` mirrors the zigzag: the left one swings between 30 and 25, the right one between 70
      // and 75.
      const double x = 50 + side * 20;
      cairo_move_to(c, x, 30);
      cairo_line_to(c, x + side * 5, 38);
      cairo_line_to(c, x, 46);
      cairo_line_to(c, x + side * 5, 54);
      cairo_line_to(c, x, 62);
      cairo_line_to(c, x + side * 5, 70);
    }, kWhite, 4.5);
}

void loading(cairo_t* cr) {
  constexpr int kDots = 12;
  for (int i = 0; i < kDots; ++i) {
    // The first dot is at the top and the rest follow clockwise, 30 degrees apart.
    const double a = i * 2 * kPi / kDots - kPi / 2;
    const double t = static_cast<double>(i + 1) / kDots;  // the head of the trail is brightest
    const double x = 50 + 36 * std::cos(a), y = 50 + 36 * std::sin(a);
    // Size and opacity grow together along the trail: the first dot has t = 1/12, radius 4.4 and
    // opacity 0.31, the last has radius 9 and is fully opaque.
    S::shape(cr, [x, y, t](cairo_t* c) { S::circle(c, x, y, 4 + 5 * t); }, hex(0x8FE0FF, 0.25 + 0.75 * t),
             hex(0x1E88E5, 0.25 + 0.75 * t), 2.5, false, false);
  }
}

// A pill in a 200 × 100 box. On: green, the knob to the right and a tick in the free half;
// off: grey, the knob to the left and a cross. Shape tells them apart, not only colour.
void toggle(cairo_t* cr, bool on) {
  S::shape(cr, [](cairo_t* c) { S::roundedRect(c, 8, 14, 184, 70, 35); }, on ? hex(0x8BEA7E) : hex(0xCFD6DF),
           on ? hex(0x24A147) : hex(0x8C98A8), 5);
  // Declared as `S::Path`, not `auto`: two lambdas have different types, and the choice of `mark`
  // below needs a common one to bind its reference to without a copy.
  const S::Path tick = [](cairo_t* c) {
    cairo_move_to(c, 40, 50);
    cairo_line_to(c, 54, 63);
    cairo_line_to(c, 78, 35);
  };
  const S::Path cross = [](cairo_t* c) {
    cairo_move_to(c, 130, 36);
    cairo_line_to(c, 156, 62);
    cairo_move_to(c, 156, 36);
    cairo_line_to(c, 130, 62);
  };
  // A dark edge under a light stroke, so the mark reads on either pill.
  const S::Path& mark = on ? tick : cross;
  S::stroke(cr, mark, on ? hex(0x1B7F37) : hex(0x6B7787), 13);
  S::stroke(cr, mark, kWhite, 7);
  // The knob covers 126 to 184 when on and 16 to 74 when off, clear of the tick at 40 to 78 and
  // the cross at 130 to 156 respectively.
  const double x = on ? 155 : 45;
  S::shape(cr, [x](cairo_t* c) { S::circle(c, x, 49, 29); }, kWhite, hex(0xD5DDE8), 4);
}

void cardBack(cairo_t* cr) {
  auto card = [](cairo_t* c) { S::roundedRect(c, 5, 4, 65, 92, 10); };
  S::shape(cr, card, hex(0x6FA8FF), hex(0x2F56D1), 5, true, true, [](cairo_t* c) {
    // A faint diamond lattice.
    cairo_set_source_rgba(c, 1, 1, 1, 0.13);
    cairo_set_line_width(c, 2.5);
    // Starts far to the left so that the slanted lines of both directions cover the whole card;
    // the clip set by `S::shape` trims them.
    for (double d = -100; d < 200; d += 12) {
      cairo_move_to(c, d, 0);
      cairo_line_to(c, d + 100, 100);
      cairo_move_to(c, d + 100, 0);
      cairo_line_to(c, d, 100);
    }
    // One stroke for all the lines: stroked singly, the translucent white would add up at the
    // crossings.
    cairo_stroke(c);
  });
  S::stroke(cr, [](cairo_t* c) { S::roundedRect(c, 12, 11, 51, 78, 6); }, hex(0xFFFFFF, 0.6), 2.5);
  // x 37.5 is the card's middle: 5 + 65 / 2.
  S::shape(cr, [](cairo_t* c) { S::circle(c, 37.5, 50, 17); }, kWhite, hex(0xDCE6F7), 3.5, false);
  S::shape(cr, [](cairo_t* c) { S::star(c, 37.5, 51, 13, 6, 5); }, hex(0xFFEA70), hex(0xFFA000), 2.5, false, false);
}

// A card face with soft rays from the point where its prize sits, and an inner rim.
void rayCard(cairo_t* cr, const Colour& face, const Colour& edge, const Colour& rays, double raysY, const Colour& rim) {
  auto card = [](cairo_t* c) { S::roundedRect(c, 5, 4, 65, 92, 10); };
  // Capturing `rays` by reference works because `S::shape` runs the callback before it returns.
  S::shape(cr, card, face, edge, 5, true, false, [&rays, raysY](cairo_t* c) {
    cairo_set_source_rgba(c, rays.r, rays.g, rays.b, rays.a);
    // Sixteen sectors of 22.5 degrees, of which each second one is painted: 0 to 22.5, 45 to 67.5
    // and so on.
    for (int i = 0; i < 16; i += 2) {
      const double a0 = i * kPi / 8, a1 = (i + 1) * kPi / 8;
      cairo_move_to(c, 37.5, raysY);
      // A length of 90 outreaches the corners, at most about 61 away for the two `raysY` values
      // used (50 and 44), so the clip cuts the rays and their straight ends never show.
      cairo_line_to(c, 37.5 + 90 * std::cos(a0), raysY + 90 * std::sin(a0));
      cairo_line_to(c, 37.5 + 90 * std::cos(a1), raysY + 90 * std::sin(a1));
      cairo_close_path(c);
    }
    cairo_fill(c);
  });
  S::stroke(cr, [](cairo_t* c) { S::roundedRect(c, 11, 10, 53, 80, 6); }, rim, 2.5);
}

void cardFront(cairo_t* cr) { rayCard(cr, hex(0xFFFDF4), hex(0xFFE7A8), hex(0xFFB826, 0.16), 50, hex(0xF2B33D, 0.8)); }

// The best gift box's face when it pays coins: a gold card with a pile of coins.
void cardBest(cairo_t* cr) {
  rayCard(cr, hex(0xFFD75E), hex(0xE39B12), hex(0xFFFFFF, 0.22), 44, hex(0xFFFFFF, 0.7));
  // Three coins stacked into a small pile.
  const struct {
    // Array order is stacking order: the upper coin comes last and overlaps the two below.
    double x, y, r;
  } coins[] = {{26, 50, 12}, {49, 50, 12}, {37.5, 33, 13}};
  for (const auto& k : coins) {
    S::shape(cr, [k](cairo_t* c) { S::circle(c, k.x, k.y, k.r); }, hex(0xFFF1A8), hex(0xC77A0E), 3);
    // The star scales with its coin, to half the radius, and sits half a unit low because its
    // lower points reach less far than its top.
    S::shape(cr, [k](cairo_t* c) { S::star(c, k.x, k.y + 0.5, k.r * 0.5, k.r * 0.22, 5); }, hex(0xFFE066),
             hex(0xE0A526), 1.5, false, false);
  }
}

using Painter = std::function<void(cairo_t*)>;

const std::map<std::string, Painter, std::less<>>& painters() {
  // Built on the first call and kept. `std::less<>` lets `paint` search with a string_view without
  // making a string; functions that take a flag are wrapped in lambdas to fit `Painter`.
  static const std::map<std::string, Painter, std::less<>> all{
      {"icon/coin", coin},
      {"icon/key", [](cairo_t* c) { key(c, true); }},
      {"icon/keyEmpty", [](cairo_t* c) { key(c, false); }},
      {"icon/gift", gift},
      {"icon/shop", shop},
      {"icon/settings", settings},
      {"icon/missions", missions},
      {"icon/hand", hand},
      {"icon/video", video},
      {"icon/redo", redo},
      {"icon/home", home},
      {"icon/play", play},
      {"icon/close", closeButton},
      {"icon/lock", lock},
      {"icon/star", star},
      {"icon/check", check},
      {"icon/music", music},
      {"icon/sound", sound},
      {"icon/vibration", vibration},
      {"icon/loading", loading},
      {"switch/on", [](cairo_t* c) { toggle(c, true); }},
      {"switch/off", [](cairo_t* c) { toggle(c, false); }},
      {"card/back", cardBack},
      {"card/front", cardFront},
      {"card/best", cardBest},
  };
  return all;
}

}  // namespace

const std::vector<IconPainter::Icon>& IconPainter::icons() {
  static const std::vector<Icon> all = [] {
    // The second value matches the width the painter draws in: the switch spans 8 to 192 of 200,
    // the cards 5 to 70 of 75.
    std::vector<Icon> out;
    for (const char* name : {"icon/coin", "icon/key", "icon/keyEmpty", "icon/gift", "icon/shop", "icon/settings",
                             "icon/missions", "icon/hand", "icon/video", "icon/redo", "icon/home", "icon/play",
                             "icon/close", "icon/lock", "icon/star", "icon/check", "icon/music", "icon/sound",
                             "icon/vibration", "icon/loading"})
      out.push_back({name, 100.0, 160});
    out.push_back({"switch/on", 200.0, 80});
    out.push_back({"switch/off", 200.0, 80});
    out.push_back({"card/back", 75.0, 320});
    out.push_back({"card/front", 75.0, 320});
    out.push_back({"card/best", 75.0, 320});
    return out;
  }();
  return all;
}

// Compares full names, prefix included. The pointer leads into the static list, which does not
// change once built, so it stays valid; an unknown name gives null.
const IconPainter::Icon* IconPainter::find(std::string_view name) {
  for (const Icon& icon : icons())
    if (icon.name == name) return &icon;
  return nullptr;
}

bool IconPainter::paint(std::string_view name, cairo_t* cr) {
  const auto it = painters().find(name);
  // An unknown name leaves the context untouched.
  if (it == painters().end()) return false;
  // The painter draws over what is already there and may leave its own source colour set, as
  // `coin` does through `S::fill`, so callers must set theirs again afterwards.
  it->second(cr);
  return true;
}

}  // namespace sky
