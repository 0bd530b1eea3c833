/*
 * Records drawing calls as data and draws nothing itself. A path call appends one step with its
 * numbers, and a picture call appends one step that owns the path it draws, so a back end can
 * replay both lists in call order. Both builders return themselves for chaining. Moves are stored
 * as steps too, not applied to the coordinates, so where a call stands among them decides its
 * placement. Saves and restores are recorded as given: pairing them is up to the caller.
 */
#include "engine/render/VectorPicture.h"

#include <utility>

namespace sky {

// Values fill `v` from the front in the order given, and the reader must take them back by the
// same positions for that kind; unused slots stay 0. There is room for six, which curveTo uses up,
// and no check here, so a kind with more needs a larger array.
VectorPath& VectorPath::add(Step::Kind kind, std::initializer_list<double> values, int points) {
  Step step{kind};
  int i = 0;
  for (double v : values) step.v[i++] = v;
  step.points = points;
  steps_.push_back(step);
  return *this;
}

VectorPath& VectorPath::moveTo(double x, double y) { return add(Step::Kind::MoveTo, {x, y}); }
VectorPath& VectorPath::lineTo(double x, double y) { return add(Step::Kind::LineTo, {x, y}); }
VectorPath& VectorPath::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  return add(Step::Kind::CurveTo, {x1, y1, x2, y2, x3, y3});
}
VectorPath& VectorPath::arc(double cx, double cy, double r, double from, double to) {
  return add(Step::Kind::Arc, {cx, cy, r, from, to});
}
VectorPath& VectorPath::close() { return add(Step::Kind::Close, {}); }
VectorPath& VectorPath::roundedRect(double x, double y, double w, double h, double r) {
  return add(Step::Kind::RoundedRect, {x, y, w, h, r});
}
// The point count travels apart in `points`, so rotation sits in v[4], right after the inner
// radius.
VectorPath& VectorPath::star(double cx, double cy, double outer, double inner, int points, double rotation) {
  return add(Step::Kind::Star, {cx, cy, outer, inner, rotation}, points);
}
VectorPath& VectorPath::circle(double cx, double cy, double r) { return add(Step::Kind::Circle, {cx, cy, r}); }
VectorPath& VectorPath::hole(double cx, double cy, double r) { return add(Step::Kind::Hole, {cx, cy, r}); }
VectorPath& VectorPath::save() { return add(Step::Kind::Save, {}); }
VectorPath& VectorPath::restore() { return add(Step::Kind::Restore, {}); }
VectorPath& VectorPath::translate(double x, double y) { return add(Step::Kind::Translate, {x, y}); }
VectorPath& VectorPath::rotate(double radians) { return add(Step::Kind::Rotate, {radians}); }
VectorPath& VectorPath::scale(double x, double y) { return add(Step::Kind::Scale, {x, y}); }

// Each byte becomes a share of 255: 0xFF8000 gives 1.0, about 0.502 and 0.0. Bits above the low 24
// are dropped, so opacity comes only from `alpha`.
VectorPicture::Colour VectorPicture::hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

VectorPicture& VectorPicture::add(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

namespace {

using Step = VectorPicture::Step;

// Leaves `shadow` and `gloss` at their default of true, even for fills and strokes, so a reader
// must go by `kind` before heeding them.
Step drawing(Step::Kind kind, VectorPath path, VectorPicture::Colour colour, double width) {
  Step step{};
  step.kind = kind;
  step.path = std::move(path);
  step.colour = colour;
  step.width = width;
  return step;
}

// A turn puts its radians in `x` and leaves `y` at 0.
Step placing(Step::Kind kind, double x = 0.0, double y = 0.0) {
  Step step{};
  step.kind = kind;
  step.x = x;
  step.y = y;
  return step;
}

}  // namespace

VectorPicture& VectorPicture::shape(VectorPath path, Colour light, Colour dark, double outline, bool shadow,
                                    bool gloss, const VectorPicture& decorate) {
  Step step = drawing(Step::Kind::Shape, std::move(path), light, outline);
  step.dark = dark;
  step.shadow = shadow;
  step.gloss = gloss;
  // Copies the steps, so changing `decorate` afterwards leaves this shape as it was.
  step.decorate = decorate.steps_;
  return add(std::move(step));
}

VectorPicture& VectorPicture::shadow(VectorPath path, double outline) {
  return add(drawing(Step::Kind::Shadow, std::move(path), {}, outline));
}

VectorPicture& VectorPicture::fill(VectorPath path, Colour colour) {
  return add(drawing(Step::Kind::Fill, std::move(path), colour, 0.0));
}

VectorPicture& VectorPicture::stroke(VectorPath path, Colour colour, double width) {
  return add(drawing(Step::Kind::Stroke, std::move(path), colour, width));
}

VectorPicture& VectorPicture::save() { return add(placing(Step::Kind::Save)); }
VectorPicture& VectorPicture::restore() { return add(placing(Step::Kind::Restore)); }
VectorPicture& VectorPicture::translate(double x, double y) { return add(placing(Step::Kind::Translate, x, y)); }
VectorPicture& VectorPicture::rotate(double radians) { return add(placing(Step::Kind::Rotate, radians)); }
VectorPicture& VectorPicture::scale(double x, double y) { return add(placing(Step::Kind::Scale, x, y)); }

}  // namespace sky
