// What a plane looks like, told plainly enough to paint it as a picture or build it as a
// model: its kind (wings, tail, nose, engines), a livery in a second colour over the main
// one, and its proportions. The game keeps one per skin; the back ends only draw them.
#pragma once

#include <cstdint>

namespace sky {

struct PlaneLook {
  enum class Wing { Straight, Swept, Delta, Elliptic, ForwardSwept, Biplane };
  // Plain: a tailplane and one fin; TwinFin: a fin at each end of the tailplane; VTail: two
  // surfaces in a V and no fin; Canard: small fore-wings by the nose and a fin; None: a fin only.
  enum class Tail { Plain, TwinFin, VTail, Canard, None };
  enum class Nose { Propeller, Jet };
  // Painted in the second colour. Stripe: down the fuselage; WingTips: the outer wings;
  // Checker: squares on the outer wings and a ring by the tail; Stars: one near each tip;
  // Dots: all over; Chevron: a band along each wing; Camo: blobs all over; Bolt: a
  // lightning bolt down the fuselage; Bands: rings round the fuselage; Bars: two bars
  // across each outer wing.
  enum class Livery { Stripe, WingTips, Checker, Stars, Dots, Chevron, Camo, Bolt, Bands, Bars };

  Wing wing = Wing::Straight;
  Tail tail = Tail::Plain;
  Nose nose = Nose::Propeller;
  int engines = 0;  // pods under the wings: 0, 2 or 4
  Livery livery = Livery::Stripe;
  std::uint32_t main = 0xFFFFFF;    // 0xRRGGBB: fuselage, wings and tailplane
  std::uint32_t second = 0xFFFFFF;  // 0xRRGGBB: the livery, the fins and the nose
  float span = 1.0f;    // wing tip to tip, in lengths of the plane
  float girth = 0.15f;  // width of the fuselage, in lengths of the plane
  float length = 1.0f;  // how long the plane is beside the others (1 the usual); pictures fill their box

  bool operator==(const PlaneLook&) const = default;
};

}  // namespace sky
