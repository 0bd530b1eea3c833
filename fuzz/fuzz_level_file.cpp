// Level files: any bytes are read without a crash; a level that is accepted holds only finite
// values inside the field and no more objects of a kind than the limits allow.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "game/levels/LevelFile.h"

namespace {

// The field is centred on the origin, so a coordinate may reach half the size either way. The 1e-3
// allows for rounding: in a field 10 wide, x = 5.0005 passes and 5.002 fails. The finite tests
// refuse an infinite point even if the field size were infinite itself.
bool inside(const sky::LevelData& level, sky::Vec2 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= level.fieldSize.x * 0.5f + 1e-3f &&
         std::abs(p.y) <= level.fieldSize.y * 0.5f + 1e-3f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const sky::LevelParse parse = sky::parseLevel(text, "fuzz.json", 1);
  // Checked before the level is looked at, so a fault reported beside an accepted level is bounded
  // too.
  for (const auto& fault : parse.faults) FUZZ_CHECK(fault.size() < 600);
  // A refusal must give at least one reason.
  if (!parse.level) {
    FUZZ_CHECK(!parse.faults.empty());
    return 0;
  }
  const sky::LevelData& l = *parse.level;
  FUZZ_CHECK(l.planes.size() <= 4 && l.tarmacs.size() <= 4 && l.drones.size() <= 1 && l.coins.size() <= 60 &&
             l.pillars.size() <= 24 && l.clouds.size() <= 24 && l.ufos.size() <= 12 && l.keys.size() <= 6 &&
             l.decorations.size() <= 120);
  for (const auto& p : l.planes) FUZZ_CHECK(inside(l, p.position) && std::isfinite(p.heading));
  for (const auto& t : l.tarmacs) FUZZ_CHECK(inside(l, t.position) && std::isfinite(t.size.x) && std::isfinite(t.size.y));
  for (const auto& c : l.clouds) FUZZ_CHECK(inside(l, c.position) && (!c.moveTo || inside(l, *c.moveTo)));
  for (const auto& d : l.decorations) FUZZ_CHECK(inside(l, d.position) && std::isfinite(d.scale));
  // The braced list deduces a single pointer type, so a list joins this loop only if its container
  // type matches the others.
  for (const auto* spots : {&l.pillars, &l.ufos, &l.coins, &l.keys})
    for (const auto& s : *spots) FUZZ_CHECK(inside(l, s.position));
  FUZZ_CHECK(inside(l, l.camera.position) && std::isfinite(l.camera.height));
  return 0;
}
