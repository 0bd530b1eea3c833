/*
 * Writes a level as JSON text by appending sections to one string. Name, field and camera come
 * first and are written for every level; the lists and the cannon follow only when the level has
 * them. Each section after the name brings its own leading comma, so leaving one out keeps the
 * punctuation valid. The level's number is not written.
 */
#include "game/levels/LevelText.h"

#include <cmath>
#include <cstdlib>

namespace sky {

namespace {

// Hundredths as decimal text, from an integer: no locale or float formatting involved.
std::string number(float v) {
  // Rounding comes first, so sign, whole part and fraction agree: 2.5 gives 250 and "2.5", -0.25
  // gives -25 and "-0.25", and -0.001 gives 0 and "0" rather than "-0".
  const long hundredths = std::lround(static_cast<double>(v) * 100.0);
  const long whole = std::labs(hundredths) / 100, part = std::labs(hundredths) % 100;
  std::string out = hundredths < 0 ? "-" : "";
  out += std::to_string(whole);
  if (part != 0) {
    out += '.';
    // The tenths digit is written even when it is 0: part 5 becomes ".05", while part 50 becomes
    // ".5".
    out += static_cast<char>('0' + part / 10);
    if (part % 10 != 0) out += static_cast<char>('0' + part % 10);
  }
  return out;
}

std::string pair(Vec2 v) { return "[" + number(v.x) + ", " + number(v.y) + "]"; }

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and they would
    // be dropped here.
    if (static_cast<unsigned char>(c) < 0x20) continue;  // no control characters in names
    out += c;
  }
  return out + "\"";
}

// `"key": [ {...}, {...} ]`, one entry a line; nothing when the list is empty.
template <typename T, typename Write>
void list(std::string& out, const char* key, const std::vector<T>& items, Write write) {
  if (items.empty()) return;
  out += ",\n  \"";
  out += key;
  out += "\": [\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The braces are added here, so write returns only the fields between them.
    out += "    {" + write(items[i]) + "}";
    out += i + 1 < items.size() ? ",\n" : "\n";
  }
  out += "  ]";
}

std::string spot(const LevelSpot& s) { return "\"position\": " + pair(s.position); }

}  // namespace

std::string levelText(const LevelData& level) {
  std::string out = "{\n  \"name\": " + quoted(level.name);
  out += ",\n  \"field\": {\"size\": " + pair(level.fieldSize) + ", \"floor\": " + quoted(level.floor) + "}";
  out += ",\n  \"camera\": {\"position\": " + pair(level.camera.position) +
         ", \"height\": " + number(level.camera.height) + "}";
  list(out, "planes", level.planes, [](const LevelPlane& p) {
    return "\"colour\": " + quoted(p.colour) + ", \"position\": " + pair(p.position) +
           ", \"heading\": " + number(p.heading);
  });
  list(out, "tarmacs", level.tarmacs, [](const LevelTarmac& t) {
    return "\"colour\": " + quoted(t.colour) + ", \"position\": " + pair(t.position) + ", \"size\": " + pair(t.size) +
           ", \"rotation\": " + number(t.rotation);
  });
  list(out, "drones", level.drones, [](const LevelDrone& d) {
    return "\"position\": " + pair(d.position) + ", \"heading\": " + number(d.heading);
  });
  if (level.cannon)
    out += ",\n  \"cannon\": {\"position\": " + pair(level.cannon->position) +
           ", \"heading\": " + number(level.cannon->heading) + "}";
  list(out, "pillars", level.pillars, spot);
  list(out, "clouds", level.clouds, [](const LevelCloud& c) {
    std::string e = "\"position\": " + pair(c.position) + ", \"radius\": " + number(c.radius) +
                    ", \"dark\": " + (c.dark ? "true" : "false");
    // Both keys go together: for a cloud without moveTo, moveSeconds is left out of the text.
    if (c.moveTo) e += ", \"moveTo\": " + pair(*c.moveTo) + ", \"moveSeconds\": " + number(c.moveSeconds);
    return e;
  });
  list(out, "ufos", level.ufos, spot);
  list(out, "coins", level.coins, spot);
  list(out, "keys", level.keys, spot);
  list(out, "decorations", level.decorations, [](const LevelDecoration& d) {
    return "\"kind\": " + quoted(d.kind) + ", \"position\": " + pair(d.position) +
           ", \"rotation\": " + number(d.rotation) + ", \"scale\": " + number(d.scale);
  });
  return out + "\n}\n";
}

}  // namespace sky
