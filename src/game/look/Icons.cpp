#include "game/look/Icons.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace sky {

namespace {

using Path = VectorPath;
using Picture = VectorPicture;
using Colour = VectorPicture::Colour;
constexpr double kPi = std::numbers::pi;

Colour hex(std::uint32_t rgb, double a = 1.0) { return Picture::hex(rgb, a); }
const Colour kWhite = hex(0xFFFFFF);

// A round button face in two shades.
void roundButton(Picture& p, std::uint32_t light, std::uint32_t dark) {
  p.shape(Path().circle(50, 49, 42), hex(light), hex(dark), 5);
}

// A white symbol with a thin dark edge, drawn on a button.
void whiteSymbol(Picture& p, const Path& path) { p.shape(path, kWhite, hex(0xE8EEF5), 3.5, false, false); }

Picture coin() {
  Picture p;
  p.shape(Path().circle(50, 50, 42), hex(0xFFE680), hex(0xF29E1F), 5);
  p.stroke(Path().circle(50, 50, 32), hex(0xC77A0E, 0.55), 3);
  p.shape(Path().star(50, 51, 20, 9, 5), hex(0xFFF6C2), hex(0xFFC53D), 2.5, false, false);
  p.fill(Path().save().translate(33, 30).rotate(-0.6).scale(1.0, 0.45).circle(0, 0, 10).restore(),
         hex(0xFFFFFF, 0.7));
  return p;
}

// The key lies along the diagonal, ring at the lower left.
Path keyPath() {
  return Path()
      .save()
      .translate(50, 50)
      .rotate(-kPi / 4)
      .circle(-22, 0, 17)
      .hole(-22, 0, 7)
      .roundedRect(-8, -6, 44, 12, 4)
      .roundedRect(20, 2, 8, 14, 2)
      .roundedRect(31, 2, 7, 10, 2)
      .restore();  // the path stays; only the turn is undone
}

Picture key(bool held) {
  Picture p;
  if (held)
    p.shape(keyPath(), hex(0xFFE680), hex(0xF29E1F), 5);
  else
    p.shape(keyPath(), hex(0xC5CED9, 0.9), hex(0x8F9BAA, 0.9), 4, false, false);
  return p;
}

Picture gift() {
  Picture p;
  const Colour redLight = hex(0xFF6B6B), redDark = hex(0xD63447);
  const Colour gold = hex(0xFFE066), goldDark = hex(0xF4A91D);
  // The bow: two loops and a knot.
  for (int side : {-1, 1})
    p.shape(Path().save().translate(50 + side * 13, 22).rotate(side * -0.45).scale(1.0, 0.62).circle(0, 0, 14).restore(),
            gold, goldDark, 4);
  p.shape(Path().roundedRect(18, 44, 64, 44, 6), redLight, redDark, 5);
  p.shape(Path().roundedRect(11, 30, 78, 18, 6), hex(0xFF8787), redDark, 5, false);
  p.shape(Path().roundedRect(43, 30, 14, 58, 2), gold, goldDark, 4, false, false);
  p.shape(Path().circle(50, 27, 7), gold, goldDark, 4, false);
  return p;
}

Picture shop() {
  Picture p;
  // The handle goes behind the bag.
  p.stroke(Path().arc(50, 36, 17, kPi, 2 * kPi), hex(0x4A2C8F), 13);
  p.stroke(Path().arc(50, 36, 17, kPi, 2 * kPi), hex(0xC7A6FF), 5);
  p.shape(Path()
              .moveTo(24, 34)
              .lineTo(76, 34)
              .curveTo(80, 34, 81, 36, 81.5, 40)
              .lineTo(85, 82)
              .curveTo(85.5, 87, 83, 90, 78, 90)
              .lineTo(22, 90)
              .curveTo(17, 90, 14.5, 87, 15, 82)
              .lineTo(18.5, 40)
              .curveTo(19, 36, 20, 34, 24, 34)
              .close(),
          hex(0xB98CFF), hex(0x6E45D6), 5);
  p.shape(Path().star(50, 62, 15, 6.5, 5), hex(0xFFF3B0), hex(0xFFC53D), 3, false, false);
  return p;
}

Path gearPath() {
  constexpr int kTeeth = 8;
  Path path;
  for (int i = 0; i < kTeeth; ++i) {
    const double a = i * 2 * kPi / kTeeth;
    const double half = kPi / kTeeth;
    // Root, flank up, flat top, flank down; the first arc starts the outline.
    path.arc(50, 50, 31, a - half, a - half * 0.55);
    path.arc(50, 50, 43, a - half * 0.38, a + half * 0.38);
    path.arc(50, 50, 31, a + half * 0.55, a + half);
  }
  return path.close().hole(50, 50, 12);
}

Picture settings() {
  Picture p;
  p.shape(gearPath(), hex(0xB8CAE0), hex(0x5D7896), 5);
  p.stroke(Path().circle(50, 50, 20), hex(0xFFFFFF, 0.5), 3);
  return p;
}

Picture missions() {
  Picture p;
  const Colour paper = hex(0xFFF6DC), paperDark = hex(0xEFCF8F);
  p.shape(Path().roundedRect(20, 16, 60, 70, 4), paper, paperDark, 5);
  for (double y : {36.0, 51.0, 66.0}) {
    p.fill(Path().circle(32, y, 4), hex(0x2EAD4B));
    p.stroke(Path().moveTo(41, y).lineTo(70, y), hex(0x9C6B2F, 0.65), 4);
  }
  for (double y : {9.0, 79.0}) p.shape(Path().roundedRect(13, y, 74, 14, 7), hex(0xF7E2B0), hex(0xC9964A), 4.5, false);
  return p;
}

Picture hand() {
  Picture p;
  // A pointing hand, tilted a little as if tapping, with a blue cuff.
  p.save().translate(50, 50).rotate(-0.2).scale(0.9, 0.9).translate(-50, -50);
  const Path path = Path()
                        .roundedRect(39, 4, 17, 50, 8.5)   // the pointing finger
                        .roundedRect(31, 38, 46, 44, 15)   // the palm
                        .roundedRect(53, 37, 13, 22, 6.5)  // folded fingers
                        .roundedRect(64, 43, 13, 21, 6.5)
                        .save()
                        .translate(32, 58)
                        .rotate(-0.75)
                        .roundedRect(-7.5, -19, 15, 28, 7.5)  // the thumb
                        .restore();
  p.shape(Path().roundedRect(33, 76, 42, 18, 5), hex(0x6FB6FF), hex(0x2F6FE0), 5);
  p.shape(path, hex(0xFFFFFF), hex(0xDCE4EE), 5);
  p.stroke(Path().moveTo(56.5, 48).lineTo(56.5, 54).moveTo(67.5, 53).lineTo(67.5, 59), hex(0x7A8699), 2.5);
  p.restore();
  return p;
}

Picture video() {
  Picture p;
  p.shape(Path().roundedRect(8, 22, 84, 60, 15), hex(0xFFC15E), hex(0xF57C00), 5);
  whiteSymbol(p, Path().moveTo(42, 37).lineTo(64, 52).lineTo(42, 67).close());
  // The "AD" tag.
  p.shape(Path().roundedRect(58, 10, 34, 20, 8), hex(0xFF6B6B), hex(0xD63447), 3.5, false);
  // "AD" drawn as strokes, so the picture needs no font.
  p.stroke(Path()
               .moveTo(64, 26)
               .lineTo(69.5, 14)
               .lineTo(75, 26)
               .moveTo(66, 22)
               .lineTo(73, 22)
               .moveTo(79, 14)
               .lineTo(79, 26)
               .lineTo(81, 26)
               .curveTo(88, 26, 88, 14, 81, 14)
               .close(),
           kWhite, 2.8);
  return p;
}

Picture redo() {
  Picture p;
  // A thick arrow turning clockwise round to the top right.
  constexpr double kFrom = 0.72 * kPi, kTo = 1.78 * kPi, kCx = 48, kCy = 54, kR = 27;
  const Path arc = Path().arc(kCx, kCy, kR, kFrom, kTo);
  const double ex = kCx + kR * std::cos(kTo), ey = kCy + kR * std::sin(kTo);
  const double tx = -std::sin(kTo), ty = std::cos(kTo);  // the way the arc runs at its end
  const Path head = Path()
                        .moveTo(ex + tx * 17, ey + ty * 17)
                        .lineTo(ex - ty * 15 - tx * 2, ey + tx * 15 - ty * 2)
                        .lineTo(ex + ty * 15 - tx * 2, ey - tx * 15 - ty * 2)
                        .close();
  p.save().translate(0, 4.5);
  p.stroke(arc, hex(0x0D1433, 0.28), 25);
  p.restore();
  p.shadow(head);
  p.stroke(arc, hex(0x0B5E93), 25);
  p.shape(head, hex(0x6FD3FF), hex(0x1A9BE0), 5, false, false);
  p.stroke(arc, hex(0x2FA9E8), 15);
  p.stroke(Path().arc(kCx, kCy, kR + 2, 1.05 * kPi, 1.45 * kPi), hex(0xFFFFFF, 0.45), 4);
  return p;
}

Picture home() {
  Picture p;
  p.shape(Path().roundedRect(62, 14, 11, 24, 2), hex(0xB0715A), hex(0x7D4A38), 4);
  p.shape(Path().roundedRect(22, 44, 56, 44, 5), hex(0xFFE08A), hex(0xF2A541), 5);
  p.shape(Path().moveTo(50, 10).lineTo(90, 48).lineTo(10, 48).close(), hex(0xFF7A7A), hex(0xD63447), 5, false);
  p.shape(Path().roundedRect(42, 60, 16, 28, 3), hex(0x8E5B44), hex(0x5E3A2A), 3, false, false);
  return p;
}

Picture play() {
  Picture p;
  roundButton(p, 0x8BEA7E, 0x24A147);
  whiteSymbol(p, Path().moveTo(40, 30).lineTo(70, 49).lineTo(40, 68).close());
  return p;
}

Picture closeButton() {
  Picture p;
  roundButton(p, 0xFF8A80, 0xE0323A);
  const Path cross = Path().moveTo(35, 34).lineTo(65, 64).moveTo(65, 34).lineTo(35, 64);
  p.stroke(cross, hex(0xA61B22), 17);
  p.stroke(cross, kWhite, 10);
  return p;
}

Picture lock() {
  Picture p;
  const Path shackle = Path().moveTo(32, 48).lineTo(32, 34).arc(50, 34, 18, kPi, 2 * kPi).lineTo(68, 48);
  p.stroke(shackle, hex(0x55606E), 17);
  p.stroke(shackle, hex(0xC9D2DD), 8);
  p.shape(Path().roundedRect(20, 44, 60, 46, 11), hex(0xFFDA6B), hex(0xF2A019), 5);
  p.fill(Path().circle(50, 62, 7).moveTo(46, 64).lineTo(54, 64).lineTo(56, 78).lineTo(44, 78).close(), hex(0x7A4B0C));
  return p;
}

Picture star() {
  Picture p;
  p.shape(Path().star(50, 54, 45, 21, 5), hex(0xFFEA70), hex(0xFFA000), 5);
  return p;
}

Picture check() {
  Picture p;
  roundButton(p, 0x8BEA7E, 0x24A147);
  const Path tick = Path().moveTo(30, 50).lineTo(44, 64).lineTo(70, 36);
  p.stroke(tick, hex(0x17692E), 17);
  p.stroke(tick, kWhite, 10);
  return p;
}

Picture music() {
  Picture p;
  roundButton(p, 0xC9A0FF, 0x7B4DDB);
  Path note;
  for (double x : {36.0, 62.0})
    note.save().translate(x, x == 36.0 ? 66 : 60).rotate(-0.4).scale(1.0, 0.72).circle(0, 0, 9).restore();
  note.moveTo(41, 64)
      .lineTo(41, 32)
      .lineTo(68, 24)
      .lineTo(68, 58)
      .lineTo(63, 58)
      .lineTo(63, 33)
      .lineTo(46, 38)
      .lineTo(46, 64)
      .close();
  whiteSymbol(p, note);
  return p;
}

Picture sound() {
  Picture p;
  roundButton(p, 0x7FD1FF, 0x1E88E5);
  whiteSymbol(p, Path().moveTo(24, 40).lineTo(36, 40).lineTo(52, 26).lineTo(52, 72).lineTo(36, 58).lineTo(24, 58).close());
  for (double r : {12.0, 22.0}) p.stroke(Path().arc(54, 49, r, -0.9, 0.9), kWhite, 6);
  return p;
}

Picture vibration() {
  Picture p;
  roundButton(p, 0xFFC15E, 0xF57C00);
  whiteSymbol(p, Path().roundedRect(37, 22, 26, 54, 6));
  p.fill(Path().roundedRect(41, 28, 18, 38, 2), hex(0xF8A63C));
  for (int side : {-1, 1}) {
    const double x = 50 + side * 20;
    p.stroke(Path()
                 .moveTo(x, 30)
                 .lineTo(x + side * 5, 38)
                 .lineTo(x, 46)
                 .lineTo(x + side * 5, 54)
                 .lineTo(x, 62)
                 .lineTo(x + side * 5, 70),
             kWhite, 4.5);
  }
  return p;
}

Picture loading() {
  Picture p;
  constexpr int kDots = 12;
  for (int i = 0; i < kDots; ++i) {
    const double a = i * 2 * kPi / kDots - kPi / 2;
    const double t = static_cast<double>(i + 1) / kDots;  // the head of the trail is brightest
    const double x = 50 + 36 * std::cos(a), y = 50 + 36 * std::sin(a);
    p.shape(Path().circle(x, y, 4 + 5 * t), hex(0x8FE0FF, 0.25 + 0.75 * t), hex(0x1E88E5, 0.25 + 0.75 * t), 2.5, false,
            false);
  }
  return p;
}

// A pill in a 200 × 100 box. On: green, the knob to the right and a tick in the free half;
// off: grey, the knob to the left and a cross. Shape tells them apart, not only colour.
Picture toggle(bool on) {
  Picture p;
  p.shape(Path().roundedRect(8, 14, 184, 70, 35), on ? hex(0x8BEA7E) : hex(0xCFD6DF), on ? hex(0x24A147) : hex(0x8C98A8),
          5);
  const Path tick = Path().moveTo(40, 50).lineTo(54, 63).lineTo(78, 35);
  const Path cross = Path().moveTo(130, 36).lineTo(156, 62).moveTo(156, 36).lineTo(130, 62);
  // A dark edge under a light stroke, so the mark reads on either pill.
  const Path& mark = on ? tick : cross;
  p.stroke(mark, on ? hex(0x1B7F37) : hex(0x6B7787), 13);
  p.stroke(mark, kWhite, 7);
  const double x = on ? 155 : 45;
  p.shape(Path().circle(x, 49, 29), kWhite, hex(0xD5DDE8), 4);
  return p;
}

// Its shadow and outline stay inside the picture's box, so none of it is cut off.
const Path kCard = Path().roundedRect(6, 3, 63, 86, 10);

Picture cardBack() {
  Picture p;
  // A faint diamond lattice.
  Path lattice;
  for (double d = -100; d < 200; d += 12) lattice.moveTo(d, 0).lineTo(d + 100, 100).moveTo(d + 100, 0).lineTo(d, 100);
  p.shape(kCard, hex(0x6FA8FF), hex(0x2F56D1), 5, true, true, Picture().stroke(lattice, {1, 1, 1, 0.13}, 2.5));
  p.stroke(Path().roundedRect(13, 10, 49, 72, 6), hex(0xFFFFFF, 0.6), 2.5);
  p.shape(Path().circle(37.5, 46, 17), kWhite, hex(0xDCE6F7), 3.5, false);
  p.shape(Path().star(37.5, 47, 13, 6, 5), hex(0xFFEA70), hex(0xFFA000), 2.5, false, false);
  return p;
}

// A card face with soft rays from the point where its prize sits, and an inner rim.
Picture rayCard(const Colour& face, const Colour& edge, const Colour& rays, double raysY, const Colour& rim) {
  Picture p;
  Path fan;
  for (int i = 0; i < 16; i += 2) {
    const double a0 = i * kPi / 8, a1 = (i + 1) * kPi / 8;
    fan.moveTo(37.5, raysY)
        .lineTo(37.5 + 90 * std::cos(a0), raysY + 90 * std::sin(a0))
        .lineTo(37.5 + 90 * std::cos(a1), raysY + 90 * std::sin(a1))
        .close();
  }
  p.shape(kCard, face, edge, 5, true, false, Picture().fill(fan, rays));
  p.stroke(Path().roundedRect(12, 9, 51, 74, 6), rim, 2.5);
  return p;
}

Picture cardFront() { return rayCard(hex(0xFFFDF4), hex(0xFFE7A8), hex(0xFFB826, 0.16), 50, hex(0xF2B33D, 0.8)); }

// The best gift box's face when it pays coins: a gold card with a pile of coins.
Picture cardBest() {
  Picture p = rayCard(hex(0xFFD75E), hex(0xE39B12), hex(0xFFFFFF, 0.22), 44, hex(0xFFFFFF, 0.7));
  // Three coins stacked into a small pile.
  const struct {
    double x, y, r;
  } coins[] = {{26, 50, 12}, {49, 50, 12}, {37.5, 33, 13}};
  for (const auto& k : coins) {
    p.shape(Path().circle(k.x, k.y, k.r), hex(0xFFF1A8), hex(0xC77A0E), 3);
    p.shape(Path().star(k.x, k.y + 0.5, k.r * 0.5, k.r * 0.22, 5), hex(0xFFE066), hex(0xE0A526), 1.5, false, false);
  }
  return p;
}

// The interface's faces, stretched in nine parts: each a face inset 14 units from the box's
// edges, so its soft shadow has room outside it.
const Path kFace = Path().roundedRect(14, 14, 72, 72, 13);

// A shadow that fades out over `reach` units, a little below the shape.
void softShadow(Picture& p, double reach, double drop, double alpha) {
  for (int k = static_cast<int>(reach); k >= 1; --k)
    p.fill(Path().roundedRect(14 - k, 14 - k + drop, 72 + 2 * k, 72 + 2 * k, 13 + k), hex(0x0B1A2E, alpha));
}

// A panel's card: white, with a soft shadow all round.
Picture panelCard() {
  Picture p;
  softShadow(p, 9, 3, 0.028);
  p.fill(kFace, hex(0xFFFFFF));
  p.stroke(Path().roundedRect(15, 15, 70, 70, 12), hex(0xE3E9F2), 1.2);
  return p;
}

// A button's face, white to grey so that its tint gives it a light top and a darker lip.
Picture panelButton() {
  Picture p;
  softShadow(p, 5, 4, 0.04);
  p.fill(Path().roundedRect(14, 19, 72, 72, 15), hex(0xA4A4A4));  // the lip below the face
  p.shape(Path().roundedRect(14, 14, 72, 70, 15), hex(0xFFFFFF), hex(0xDCDCDC), 0, false, true);
  return p;
}

// A row or slot on a card: a plain rounded face.
Picture panelRow() {
  Picture p;
  p.fill(kFace, hex(0xFFFFFF));
  return p;
}

}  // namespace

const std::vector<NamedPicture>& gameIcons() {
  static const std::vector<NamedPicture> all = [] {
    std::vector<NamedPicture> out;
    auto icon = [&out](const char* name, Picture picture) { out.push_back({name, 100.0, 160, std::move(picture)}); };
    icon("icon/coin", coin());
    icon("icon/key", key(true));
    icon("icon/keyEmpty", key(false));
    icon("icon/gift", gift());
    icon("icon/shop", shop());
    icon("icon/settings", settings());
    icon("icon/missions", missions());
    icon("icon/hand", hand());
    icon("icon/video", video());
    icon("icon/redo", redo());
    icon("icon/home", home());
    icon("icon/play", play());
    icon("icon/close", closeButton());
    icon("icon/lock", lock());
    icon("icon/star", star());
    icon("icon/check", check());
    icon("icon/music", music());
    icon("icon/sound", sound());
    icon("icon/vibration", vibration());
    icon("icon/loading", loading());
    out.push_back({"switch/on", 200.0, 80, toggle(true)});
    out.push_back({"switch/off", 200.0, 80, toggle(false)});
    out.push_back({"card/back", 75.0, 320, cardBack()});
    out.push_back({"card/front", 75.0, 320, cardFront()});
    out.push_back({"card/best", 75.0, 320, cardBest()});
    out.push_back({"panel/card", 100.0, 160, panelCard()});
    out.push_back({"panel/button", 100.0, 120, panelButton()});
    out.push_back({"panel/row", 100.0, 120, panelRow()});
    return out;
  }();
  return all;
}

}  // namespace sky
