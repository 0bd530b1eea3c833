// A picture told as steps for a back end to draw: paths of lines, curves, arcs and round
// shapes, moved and turned, then filled, outlined or given the interface pictures' full
// look (shadow, dark outline, gradient, gloss). Units are the picture's box, 100 high.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sky {

// The outline of a shape, built step by step. Save, restore and the moves change only how
// the steps after them are placed; what was traced stays.
class VectorPath {
 public:
  struct Step {
    enum class Kind {
      MoveTo, LineTo, CurveTo, Arc, Close, RoundedRect, Star, Circle, Hole, Save, Restore, Translate, Rotate,
      Scale
    };
    Kind kind = Kind::Close;
    double v[6] = {};
    int points = 0;  // a star's
  };

  VectorPath& moveTo(double x, double y);
  VectorPath& lineTo(double x, double y);
  VectorPath& curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  // Clockwise from angle `from` to `to` (radians), joined to what came before by a line.
  VectorPath& arc(double cx, double cy, double r, double from, double to);
  VectorPath& close();
  // Closed shapes, each a part of its own.
  VectorPath& roundedRect(double x, double y, double w, double h, double r);
  VectorPath& star(double cx, double cy, double outer, double inner, int points, double rotation = 0.0);
  VectorPath& circle(double cx, double cy, double r);
  // A circle wound the other way: inside a shape it cuts a hole.
  VectorPath& hole(double cx, double cy, double r);
  VectorPath& save();
  VectorPath& restore();
  VectorPath& translate(double x, double y);
  VectorPath& rotate(double radians);
  VectorPath& scale(double x, double y);

  const std::vector<Step>& steps() const { return steps_; }

 private:
  VectorPath& add(Step::Kind kind, std::initializer_list<double> values, int points = 0);
  std::vector<Step> steps_;
};

class VectorPicture {
 public:
  struct Colour {
    double r, g, b, a = 1.0;
  };
  static Colour hex(std::uint32_t rgb, double alpha = 1.0);

  struct Step {
    enum class Kind { Shape, Shadow, Fill, Stroke, Save, Restore, Translate, Rotate, Scale };
    Kind kind = Kind::Save;
    VectorPath path;
    Colour colour{}, dark{};      // a fill's or stroke's colour; a shape's top and bottom
    double width = 0.0;           // a stroke's width, a shape's or shadow's outline
    bool shadow = true, gloss = true;
    std::vector<Step> decorate;  // a shape's inside, drawn clipped to it
    double x = 0.0, y = 0.0;     // a move's, turn's or scale's amounts
  };

  // The full look: a soft drop shadow, an outline `outline` wide in a deep shade of `dark`
  // round the whole shape, a gradient from `light` at its top to `dark` at its bottom, then
  // `decorate` clipped to the shape and a gloss over its upper half.
  VectorPicture& shape(VectorPath path, Colour light, Colour dark, double outline = 5.0, bool shadow = true,
                       bool gloss = true, const VectorPicture& decorate = {});
  // Only the drop shadow of a shape, for pictures made of several.
  VectorPicture& shadow(VectorPath path, double outline = 5.0);
  VectorPicture& fill(VectorPath path, Colour colour);
  // With round caps and joins.
  VectorPicture& stroke(VectorPath path, Colour colour, double width);
  // Place what is drawn after; restore undoes back to the matching save.
  VectorPicture& save();
  VectorPicture& restore();
  VectorPicture& translate(double x, double y);
  VectorPicture& rotate(double radians);
  VectorPicture& scale(double x, double y);

  const std::vector<Step>& steps() const { return steps_; }

 private:
  VectorPicture& add(Step step);
  std::vector<Step> steps_;
};

// A picture the library serves by name, drawn into a box `width` × 100 units.
struct NamedPicture {
  std::string name;   // "icon/coin"
  double width;       // the box's width in units; its height is 100
  int nativeHeight;   // pixels high at the picture's own size
  VectorPicture picture;
};

}  // namespace sky
