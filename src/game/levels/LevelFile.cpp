/*
 * Reads a level's JSON into LevelData, or explains in full why it can't. parseLevel checks the
 * size, lets PathSax build the document while it tracks the current field, then hands the result
 * to the read functions, which share one Reader that collects faults. The field comes first,
 * because later positions are checked against its size. Faults do not stop the reading of other
 * fields, so one pass reports as many as it can, and a single fault withholds the level. The last
 * functions load level files by number and sort plain level names from refused ones.
 */
#include "game/levels/LevelFile.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/BoundedFile.h"

namespace sky {

namespace {

using nlohmann::json;

// Matched letter for letter. The same words become object names and tags when the level is built,
// so a new colour has to be known there as well.
const std::vector<std::string> kColours{"Red", "Blue", "Green", "Yellow"};
const std::vector<std::string> kFloors{"meadow", "desert", "snow", "sea"};
// Each kind needs its own branch in buildDecorations, or it is accepted here and draws nothing.
const std::vector<std::string> kDecorations{"tree", "rock", "house", "windsock", "hangar"};

// Bounds of what a level may hold (docs/LEVELS.md): beyond them a file is refused rather
// than played slowly, or read until memory runs out.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;
// Counts open objects and arrays together: sixteen may be open at once and a seventeenth is
// refused.
constexpr int kMaxDepth = 16;
struct KindLimit {
  const char* key;
  std::size_t most;
};
// A list over its limit is refused whole, before any of its elements is read.
constexpr KindLimit kLimits[] = {{"planes", 4},  {"tarmacs", 4}, {"drones", 1},  {"pillars", 24},
                                 {"clouds", 24}, {"ufos", 12},   {"coins", 60}, {"keys", 6},
                                 {"decorations", 120}};

std::size_t limitOf(const char* key) {
  for (const auto& l : kLimits)
    if (std::string_view(l.key) == key) return l.most;
  // The largest possible size stands for no limit, for a key without an entry in the table.
  return SIZE_MAX;
}

// A value as shown in a fault: its JSON, cut short so a huge value makes a short message.
std::string shown(const json& v) {
  constexpr std::size_t kMost = 60;
  // The replace handler swaps bytes that are not valid UTF-8 for a substitute character. The
  // default handler would throw, and a fault message must not fail on the bad value it describes.
  std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > kMost) text = text.substr(0, kMost) + "... (" + std::to_string(text.size()) + " characters)";
  return text;
}

// A number that is finite as a float too (1e39 is a finite double but an infinite float).
bool finiteFloat(const json& v) {
  if (!v.is_number()) return false;
  // Compared as a double, because converting a value beyond the float range to float is undefined
  // in C++.
  const double d = v.get<double>();
  return std::isfinite(d) && std::abs(d) <= static_cast<double>(FLT_MAX);
}

// Builds the document like nlohmann's own reader, and also knows where it is, so a fault in
// the text (a number too large, nesting too deep, bad syntax) names the field it is in.
class PathSax : public nlohmann::json_sax<json> {
 public:
  // The inner parser writes into the caller's document, which must outlive this object. Exceptions
  // are off, so an error comes back as false.
  explicit PathSax(json& root) : dom_(root, /*allow_exceptions=*/false) {}

  // Each scalar passes through value() first, which counts it if it stands in an array, and is
  // then handed on to the inner parser. An override that left this out would make later array
  // indexes in fault paths too low.
  bool null() override { return value() && dom_.null(); }
  bool boolean(bool v) override { return value() && dom_.boolean(v); }
  bool number_integer(number_integer_t v) override { return value() && dom_.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return value() && dom_.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) override { return value() && dom_.number_float(v, s); }
  bool string(string_t& v) override { return value() && dom_.string(v); }
  bool binary(binary_t& v) override { return value() && dom_.binary(v); }
  bool start_object(std::size_t n) override { return open(false) && dom_.start_object(n); }
  // A key can only arrive inside an object, whose start has pushed a frame, so there is always a
  // last frame here.
  bool key(string_t& k) override {
    frames_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() override { return close() && dom_.end_object(); }
  bool start_array(std::size_t n) override { return open(true) && dom_.start_array(n); }
  bool end_array() override { return close() && dom_.end_array(); }
  // Returning false stops the parse, so the first syntax error is the one reported. The path is
  // still the one at the point of the error.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    std::string what = e.what();  // quotes the token, which may be huge
    if (what.size() > 160) what = what.substr(0, 160) + "...";
    return refuse("not valid JSON: " + what);
  }

  // Both empty when the text was read in full.
  const std::string& faultPath() const { return faultPath_; }
  const std::string& fault() const { return fault_; }

 private:
  // One frame stands for each object or array now open, outermost first.
  struct Frame {
    bool array;
    std::size_t next = 0;  // arrays: elements begun so far
    std::string key;       // objects: the last key read
  };
  // Where the next value goes: "planes[2].position".
  std::string where() const {
    std::string path;
    // For "planes[2].position" the frames are an object at key "planes", an array with 3 elements
    // begun and an object at key "position". The array is not innermost, so its current element is
    // 3 - 1 = 2. An innermost array has not yet counted the element about to be read, so its count
    // is already the right index.
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      const Frame& f = frames_[i];
      const bool innermost = i + 1 == frames_.size();
      if (f.array)
        path += "[" + std::to_string(innermost ? f.next : f.next - 1) + "]";
      else if (!f.key.empty())
        path += (path.empty() ? "" : ".") + f.key.substr(0, 60);
    }
    if (path.size() > 160) path = path.substr(0, 160) + "...";
    return path.empty() ? "(file)" : path;
  }
  // Counts the value in the array around it. Inside an object, or at the top of the file, there is
  // nothing to count.
  bool value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().next;
    return true;
  }
  bool open(bool array) {
    // Tested before value() counts the new container, so that the fault names its own index and
    // not the next one.
    if (frames_.size() >= static_cast<std::size_t>(kMaxDepth))
      return refuse("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    value();
    frames_.push_back(Frame{array, 0, {}});
    return true;
  }
  bool close() {
    frames_.pop_back();
    return true;
  }
  // Takes the path at the moment of the call, so it must run before the frames change. Its false
  // goes back through the callback and ends the parse.
  bool refuse(std::string what) {
    faultPath_ = where();
    fault_ = std::move(what);
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  std::vector<Frame> frames_;
  std::string faultPath_;
  std::string fault_;
};

// Reads fields of one JSON object and records every fault with its path.
class Reader {
 public:
  // Keeps a reference to the caller's list, which has to outlive the reader.
  Reader(std::string source, std::vector<std::string>& faults) : source_(std::move(source)), faults_(faults) {}

  // Gives lines such as "12.json: planes[2].colour: missing".
  void fault(const std::string& path, const std::string& what) { faults_.push_back(source_ + ": " + path + ": " + what); }

  bool object(const json& j, const std::string& path) {
    if (j.is_object()) return true;
    fault(path, std::string("expected an object, got ") + j.type_name());
    return false;
  }

  // Warns about keys the format does not know, so a typo does not pass silently.
  void onlyKeys(const json& j, const std::string& path, std::initializer_list<const char*> known) {
    // The value must already be known to be an object, since asking an iterator for its key throws
    // on anything else. An unknown field goes into the same list as the other faults, so it too
    // refuses the level.
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
        fault(join(path, it.key().size() > 60 ? it.key().substr(0, 60) + "..." : it.key()), "unknown field");
    }
  }

  // An empty result means either absent or faulty, and the caller then keeps its default. Absence
  // is a fault only where the field is required. Both bounds are inclusive.
  std::optional<float> number(const json& j, const std::string& path, const char* key, bool required,
                              std::optional<float> min = {}, std::optional<float> max = {}) {
    const std::string at = join(path, key);
    if (!j.contains(key)) {
      if (required) fault(at, "missing");
      return std::nullopt;
    }
    // The key is present from here on, so a null is a fault even in an optional field.
    const json& v = j[key];
    if (!finiteFloat(v)) {
      fault(at, std::string("expected a finite number, got ") + shown(v));
      return std::nullopt;
    }
    // Converted before the comparison, so a value written exactly at a bound rounds the same way
    // as the bound and passes.
    const float f = v.get<float>();
    if ((min && f < *min) || (max && f > *max)) {
      std::ostringstream range;
      range << "must be " << (min ? "at least " + trim(*min) : "") << (min && max ? " and " : "")
            << (max ? "at most " + trim(*max) : "") << ", got " << trim(f);
      fault(at, range.str());
      return std::nullopt;
    }
    return f;
  }

  std::optional<Vec2> pair(const json& j, const std::string& path, const char* key, bool required) {
    const std::string at = join(path, key);
    if (!j.contains(key)) {
      if (required) fault(at, "missing");
      return std::nullopt;
    }
    const json& v = j[key];
    // Exactly two numbers are accepted. A third is a fault and is not dropped.
    if (!v.is_array() || v.size() != 2 || !finiteFloat(v[0]) || !finiteFloat(v[1])) {
      fault(at, "expected two numbers [x, z], got " + shown(v));
      return std::nullopt;
    }
    return Vec2(v[0].get<float>(), v[1].get<float>());
  }

  // Accepts only an exact match, capitals included: "red" is refused where "Red" is allowed. The
  // fault lists the allowed words in the order of the table.
  std::optional<std::string> choice(const json& j, const std::string& path, const char* key, bool required,
                                    const std::vector<std::string>& allowed) {
    const std::string at = join(path, key);
    if (!j.contains(key)) {
      if (required) fault(at, "missing");
      return std::nullopt;
    }
    const json& v = j[key];
    if (v.is_string() && std::find(allowed.begin(), allowed.end(), v.get<std::string>()) != allowed.end())
      return v.get<std::string>();
    std::string list;
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
    fault(at, "expected one of " + list + ", got " + shown(v));
    return std::nullopt;
  }

  // Accepts any string, even an empty one. An absent key is no fault, and the caller keeps what it
  // has.
  std::optional<std::string> text(const json& j, const std::string& path, const char* key) {
    if (!j.contains(key)) return std::nullopt;
    if (j[key].is_string()) return j[key].get<std::string>();
    fault(join(path, key), "expected a text, got " + shown(j[key]));
    return std::nullopt;
  }

  std::optional<bool> flag(const json& j, const std::string& path, const char* key) {
    if (!j.contains(key)) return std::nullopt;
    if (j[key].is_boolean()) return j[key].get<bool>();
    fault(join(path, key), "expected true or false, got " + shown(j[key]));
    return std::nullopt;
  }

  // Calls `each` for every element of the array `key`, with its path.
  template <class Each>
  void list(const json& j, const char* key, Each&& each) {
    // A missing list counts as an empty one. Whether a level can do without it is decided later,
    // as checkPairs does for planes.
    if (!j.contains(key)) return;
    const json& v = j[key];
    if (!v.is_array()) {
      fault(key, std::string("expected a list, got ") + v.type_name());
      return;
    }
    if (v.size() > limitOf(key)) {
      fault(key, "a level holds at most " + std::to_string(limitOf(key)) + ", got " + std::to_string(v.size()));
      return;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
      const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
      // An element that is not an object is reported and skipped, and the others are still read.
      // The index counts skipped elements too, so paths match the file.
      if (object(v[i], at)) each(v[i], at);
    }
  }

  // At the top level the path is empty and the key stands alone: "name", not ".name".
  static std::string join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
  }

 private:
  // A stream writes 5 where std::to_string would write 5.000000.
  static std::string trim(float f) {
    std::ostringstream o;
    o << f;
    return o.str();
  }
  std::string source_;
  std::vector<std::string>& faults_;
};

std::string shownNumber(float f) {
  std::ostringstream o;
  o << f;
  return o.str();
}

// Tests the point only, not the size of what stands there. A field of 12 by 22 allows x from -6 to
// 6 and z from -11 to 11, with 0.0001 to spare for rounding. The vector's y holds the level's z.
void checkInside(Reader& r, const LevelData& level, const Vec2& p, const std::string& path,
                 const char* field = "position") {
  const Vec2 half = level.fieldSize * 0.5f;
  if (std::abs(p.x) > half.x + 1e-4f || std::abs(p.y) > half.y + 1e-4f) {
    std::ostringstream o;
    o << field << " (" << p.x << ", " << p.y << ") is outside the field (x within ±" << half.x << ", z within ±"
      << half.y << ")";
    r.fault(path + "." + field, o.str());
  }
}

// Must run before the other read functions, and reads the size before the camera for the same
// reason: checkInside uses it. If the size is absent or refused, the default of 12 by 22 stays and
// later positions are checked against that.
void readField(Reader& r, const json& j, LevelData& level) {
  if (auto name = r.text(j, "", "name")) level.name = *name;
  if (j.contains("field") && r.object(j["field"], "field")) {
    const json& f = j["field"];
    r.onlyKeys(f, "field", {"size", "floor"});
    // The size is required once a field object is given, though the field object itself may be
    // left out.
    if (auto size = r.pair(f, "field", "size", true)) {
      if (size->x < 4.0f || size->y < 4.0f || size->x > 60.0f || size->y > 100.0f)
        r.fault("field.size", "each side must be from 4 to 60 wide and 4 to 100 deep");
      else
        level.fieldSize = *size;
    }
    if (auto floor = r.choice(f, "field", "floor", false, kFloors)) level.floor = *floor;
  }
  if (j.contains("camera") && r.object(j["camera"], "camera")) {
    const json& c = j["camera"];
    r.onlyKeys(c, "camera", {"position", "height"});
    if (auto p = r.pair(c, "camera", "position", false)) {
      checkInside(r, level, *p, "camera");
      level.camera.position = *p;
    }
    // The camera's height is checked by its own range and doesn't depend on the field's size.
    if (auto h = r.number(c, "camera", "height", false, 5.0f, 80.0f)) level.camera.height = *h;
  }
}

// Each entry has all its fields read before a missing one ends it, so that a single pass reports
// every fault in it.
void readFlyers(Reader& r, const json& j, LevelData& level) {
  std::set<std::string> planeColours;
  r.list(j, "planes", [&](const json& e, const std::string& at) {
    r.onlyKeys(e, at, {"colour", "position", "heading"});
    LevelPlane p;
    auto colour = r.choice(e, at, "colour", true, kColours);
    auto pos = r.pair(e, at, "position", true);
    if (auto h = r.number(e, at, "heading", false, -360.0f, 360.0f)) p.heading = *h;
    if (!colour || !pos) return;
    // The insertion reports false for a colour already in the set, so the second plane of a colour
    // gets the fault and the first does not. It is still added to the list, but the fault already
    // keeps the level from being returned.
    if (!planeColours.insert(*colour).second)
      r.fault(at + ".colour", "a level holds at most one " + *colour + " plane");
    p.colour = *colour;
    p.position = *pos;
    checkInside(r, level, p.position, at);
    level.planes.push_back(p);
  });
  r.list(j, "tarmacs", [&](const json& e, const std::string& at) {
    r.onlyKeys(e, at, {"colour", "position", "size", "rotation"});
    LevelTarmac t;
    auto colour = r.choice(e, at, "colour", true, kColours);
    auto pos = r.pair(e, at, "position", true);
    if (auto size = r.pair(e, at, "size", false)) {
      // A strip may be turned, so both sides are held to the field's longer side: in a field of 12
      // by 22, neither may exceed 22. A side must also be larger than 0.3, so 0.3 itself is
      // refused.
      const float longest = std::max(level.fieldSize.x, level.fieldSize.y);
      if (size->x <= 0.3f || size->y <= 0.3f)
        r.fault(at + ".size", "both sides must be larger than 0.3");
      else if (size->x > longest || size->y > longest)
        r.fault(at + ".size", "no side may be longer than the field's longest side (" + shownNumber(longest) + ")");
      else
        t.size = *size;
    }
    if (auto rot = r.number(e, at, "rotation", false, -360.0f, 360.0f)) t.rotation = *rot;
    if (!colour || !pos) return;
    t.colour = *colour;
    t.position = *pos;
    checkInside(r, level, t.position, at);
    level.tarmacs.push_back(t);
  });
  r.list(j, "drones", [&](const json& e, const std::string& at) {
    r.onlyKeys(e, at, {"position", "heading"});
    LevelDrone d;
    auto pos = r.pair(e, at, "position", true);
    if (auto h = r.number(e, at, "heading", false, -360.0f, 360.0f)) d.heading = *h;
    if (!pos) return;
    d.position = *pos;
    checkInside(r, level, d.position, at);
    level.drones.push_back(d);
  });
  if (level.drones.size() > 1) r.fault("drones", "a level holds at most one drone");
  if (j.contains("cannon") && r.object(j["cannon"], "cannon")) {
    const json& c = j["cannon"];
    r.onlyKeys(c, "cannon", {"position", "heading"});
    LevelCannon cannon;
    auto pos = r.pair(c, "cannon", "position", true);
    if (auto h = r.number(c, "cannon", "heading", false, -360.0f, 360.0f)) cannon.heading = *h;
    // The cannon is set only when it has a position. Without one the level keeps no cannon, and
    // the missing field is already a fault.
    if (pos) {
      cannon.position = *pos;
      checkInside(r, level, cannon.position, "cannon");
      level.cannon = cannon;
    }
  }
}

// Serves the four lists whose entries hold nothing but a position. The target list belongs to the
// same level, whose field size is needed for the check.
void readSpots(Reader& r, const json& j, const char* key, LevelData& level, std::vector<LevelSpot>& out) {
  r.list(j, key, [&](const json& e, const std::string& at) {
    r.onlyKeys(e, at, {"position"});
    if (auto pos = r.pair(e, at, "position", true)) {
      checkInside(r, level, *pos, at);
      out.push_back({*pos});
    }
  });
}

void readScenery(Reader& r, const json& j, LevelData& level) {
  readSpots(r, j, "pillars", level, level.pillars);
  readSpots(r, j, "ufos", level, level.ufos);
  readSpots(r, j, "coins", level, level.coins);
  readSpots(r, j, "keys", level, level.keys);
  r.list(j, "clouds", [&](const json& e, const std::string& at) {
    r.onlyKeys(e, at, {"position", "radius", "dark", "moveTo", "moveSeconds"});
    LevelCloud c;
    auto pos = r.pair(e, at, "position", true);
    if (auto rad = r.number(e, at, "radius", false, 0.3f, 6.0f)) c.radius = *rad;
    if (auto dark = r.flag(e, at, "dark")) c.dark = *dark;
    if (auto to = r.pair(e, at, "moveTo", false)) {
      // Checked under its own field name, so the fault reads "clouds[1].moveTo" and not
      // "position". Both ends of the drift must lie inside the field.
      checkInside(r, level, *to, at, "moveTo");
      c.moveTo = *to;
    }
    if (auto s = r.number(e, at, "moveSeconds", false, 0.2f, 60.0f)) c.moveSeconds = *s;
    // Radius, shade and drift have defaults, so the position is all that a cloud can't do without.
    if (!pos) return;
    c.position = *pos;
    checkInside(r, level, c.position, at);
    level.clouds.push_back(c);
  });
  r.list(j, "decorations", [&](const json& e, const std::string& at) {
    r.onlyKeys(e, at, {"kind", "position", "rotation", "scale"});
    LevelDecoration d;
    auto kind = r.choice(e, at, "kind", true, kDecorations);
    auto pos = r.pair(e, at, "position", true);
    if (auto rot = r.number(e, at, "rotation", false, -360.0f, 360.0f)) d.rotation = *rot;
    if (auto s = r.number(e, at, "scale", false, 0.1f, 10.0f)) d.scale = *s;
    // Tested after rotation and scale have been read, so that faults in those are reported too.
    if (!kind || !pos) return;
    d.kind = *kind;
    d.position = *pos;
    checkInside(r, level, d.position, at);
    level.decorations.push_back(d);
  });
}

// Every plane needs a strip of its colour, and every strip a plane.
void checkPairs(Reader& r, const LevelData& level) {
  // Also reported when the planes in the file were all dropped for faults of their own.
  if (level.planes.empty()) r.fault("planes", "a level needs at least one plane");
  for (std::size_t i = 0; i < level.planes.size(); ++i) {
    const auto& p = level.planes[i];
    // Compares the colours as text, which works because both came from the same table of allowed
    // words.
    const bool hasStrip = std::any_of(level.tarmacs.begin(), level.tarmacs.end(),
                                      [&](const LevelTarmac& t) { return t.colour == p.colour; });
    if (!hasStrip) r.fault("planes[" + std::to_string(i) + "].colour", "no tarmac of colour " + p.colour);
  }
  // Remembers the colours met so far, so a repeated strip is reported at the later entry.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < level.tarmacs.size(); ++i) {
    const auto& t = level.tarmacs[i];
    if (!seen.insert(t.colour).second)
      r.fault("tarmacs[" + std::to_string(i) + "].colour", "a level holds at most one " + t.colour + " tarmac");
  }
}

}  // namespace

// The source is only used to begin each fault, and the number is stored as given, without being
// compared with the text. Callers should look at the faults first, as the level is filled in only
// when there are none.
LevelParse parseLevel(std::string_view text, const std::string& source, int number) {
  LevelParse out;
  Reader r(source, out.faults);
  // Comes before the parse, so a text that is too large costs no time or memory for building a
  // document.
  if (text.size() > kMaxFileBytes) {
    r.fault("(file)", "larger than " + std::to_string(kMaxFileBytes) + " bytes");
    return out;
  }
  json j;
  PathSax sax(j);
  // The reader reports its faults to the handler; nothing is thrown.
  if (!json::sax_parse(text.begin(), text.end(), &sax) || !sax.fault().empty()) {
    // Falls back to a general path and message, so a refused text always leaves a fault in the
    // list.
    r.fault(sax.faultPath().empty() ? "(file)" : sax.faultPath(), sax.fault().empty() ? "not valid JSON" : sax.fault());
    return out;
  }
  // Valid JSON may still be a list or a bare number. The calls below look up keys and need an
  // object.
  if (!r.object(j, "(file)")) return out;
  r.onlyKeys(j, "", {"name", "field", "camera", "planes", "tarmacs", "drones", "cannon", "pillars", "clouds", "ufos",
                     "coins", "keys", "decorations"});
  LevelData level;
  level.number = number;
  readField(r, j, level);
  readFlyers(r, j, level);
  readScenery(r, j, level);
  checkPairs(r, level);
  // One fault of any kind, even an unknown field, leaves the level unset.
  if (out.faults.empty()) out.level = std::move(level);
  return out;
}

// Builds the name from the number, so 12 reads "12.json" in the folder. A failed read comes back
// as a fault in the same form as a parse fault, so callers handle both alike.
LevelParse loadLevelFile(const std::filesystem::path& dir, int number) {
  const auto path = dir / (std::to_string(number) + ".json");
  std::string text, problem;
  if (!readBoundedFile(path, kMaxFileBytes, text, problem)) {
    LevelParse out;
    out.faults.push_back(path.string() + ": (file): " + problem);
    return out;
  }
  return parseLevel(text, path.string(), number);
}

namespace {

// What a name of digits and ".json" is: the number written plainly ("12.json"), or a name that
// would stand in for another ("012.json", "0.json") or is past the largest level file number.
enum class LevelName { NotALevel, Plain, Refused };

constexpr std::size_t kLongestLevelNumber = 6;  // 999999.json

// Looks at the name alone and never opens the file. "12.json" is plain, "012.json", "0.json" and
// "1000000.json" are refused, and "notes.json" or "12.JSON" is no level at all.
LevelName levelName(const std::filesystem::path& file) {
  if (file.extension() != ".json") return LevelName::NotALevel;
  const std::string stem = file.stem().string();
  // The empty test is needed because all_of is true for an empty range.
  if (stem.empty() || !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return LevelName::NotALevel;  // notes.json and the like are no level's
  // A leading zero is refused because loadLevelFile writes numbers without one and would look for
  // another file. The length limit also keeps the number small enough for an int.
  if (stem.front() == '0' || stem.size() > kLongestLevelNumber) return LevelName::Refused;
  return LevelName::Plain;
}

}  // namespace

std::vector<int> levelNumbersIn(const std::filesystem::path& dir) {
  std::vector<int> numbers;
  std::error_code ec;
  // If the folder can't be opened, the error goes into ec and the loop has nothing to visit, so
  // the result is empty. The conversion can't fail, as a plain name holds one to six digits.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (levelName(entry.path().filename()) == LevelName::Plain) numbers.push_back(std::stoi(entry.path().stem().string()));
  // A folder is listed in no fixed order. Sorting as numbers puts 2 before 10, which sorting the
  // names would not.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// Complements levelNumbersIn: the names that function leaves out because they look like levels but
// are badly written are reported here. Other files are passed over in both.
std::vector<std::string> levelNameFaults(const std::filesystem::path& dir) {
  std::vector<std::string> faults;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (levelName(entry.path().filename()) == LevelName::Refused)
      faults.push_back(entry.path().string() +
                       ": (file): a level file is named by its number written plainly, 1 to 999999, such as 12.json");
  // Sorted so that the same folder gives the same report each time.
  std::sort(faults.begin(), faults.end());
  return faults;
}

}  // namespace sky
