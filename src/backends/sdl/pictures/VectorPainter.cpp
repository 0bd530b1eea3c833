/*
 * Replays recorded drawing steps on a Cairo context. paint() walks a picture's steps and hands
 * each outline to CairoStyle as a callback that runs trace(), which turns the path's own steps
 * into Cairo calls. Steps run strictly in order, and a transform stays in force for those after it
 * until a Restore, so Saves and Restores must pair up.
 */
#include "backends/sdl/pictures/VectorPainter.h"

#include "backends/sdl/pictures/CairoStyle.h"

namespace sky {

namespace {

CairoStyle::Colour cairoColour(const VectorPicture::Colour& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

void VectorPainter::trace(const VectorPath& path, cairo_t* cr) {
  using Kind = VectorPath::Step::Kind;
  for (const VectorPath::Step& s : path.steps()) {
    // What the slots of v mean depends on the kind; a star also takes its number of points from
    // s.points.
    const double* v = s.v;
    switch (s.kind) {
      case Kind::MoveTo: cairo_move_to(cr, v[0], v[1]); break;
      case Kind::LineTo: cairo_line_to(cr, v[0], v[1]); break;
      case Kind::CurveTo: cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]); break;
      case Kind::Arc: cairo_arc(cr, v[0], v[1], v[2], v[3], v[4]); break;
      case Kind::Close: cairo_close_path(cr); break;
      case Kind::RoundedRect: CairoStyle::roundedRect(cr, v[0], v[1], v[2], v[3], v[4]); break;
      case Kind::Star: CairoStyle::star(cr, v[0], v[1], v[2], v[3], s.points, v[4]); break;
      case Kind::Circle: CairoStyle::circle(cr, v[0], v[1], v[2]); break;
      case Kind::Hole: CairoStyle::hole(cr, v[0], v[1], v[2]); break;
      // Save and Restore inside a path limit only the transform: points already added stay where
      // they were placed.
      case Kind::Save: cairo_save(cr); break;
      case Kind::Restore: cairo_restore(cr); break;
      case Kind::Translate: cairo_translate(cr, v[0], v[1]); break;
      case Kind::Rotate: cairo_rotate(cr, v[0]); break;
      case Kind::Scale: cairo_scale(cr, v[0], v[1]); break;
    }
  }
}

void VectorPainter::paint(const VectorPicture& picture, cairo_t* cr) { paint(picture.steps(), cr); }

void VectorPainter::paint(const std::vector<VectorPicture::Step>& steps, cairo_t* cr) {
  using Kind = VectorPicture::Step::Kind;
  for (const VectorPicture::Step& s : steps) {
    const auto path = [&s](cairo_t* c) { trace(s.path, c); };
    switch (s.kind) {
      case Kind::Shape: {
        CairoStyle::Path decorate;
        // Decorations are steps themselves, so they are painted by calling this function again and
        // may be nested. Without any, shape() gets an empty Path.
        if (!s.decorate.empty()) decorate = [&s](cairo_t* c) { paint(s.decorate, c); };
        CairoStyle::shape(cr, path, cairoColour(s.colour), cairoColour(s.dark), s.width, s.shadow, s.gloss, decorate);
        break;
      }
      case Kind::Shadow: CairoStyle::shadow(cr, path, s.width); break;
      case Kind::Fill: CairoStyle::fill(cr, path, cairoColour(s.colour)); break;
      case Kind::Stroke: CairoStyle::stroke(cr, path, cairoColour(s.colour), s.width); break;
      case Kind::Save: cairo_save(cr); break;
      case Kind::Restore: cairo_restore(cr); break;
      case Kind::Translate: cairo_translate(cr, s.x, s.y); break;
      // The angle, in radians, is kept in x; y is not used.
      case Kind::Rotate: cairo_rotate(cr, s.x); break;
      case Kind::Scale: cairo_scale(cr, s.x, s.y); break;
    }
  }
}

}  // namespace sky
