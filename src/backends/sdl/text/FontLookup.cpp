#include "backends/sdl/text/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <initializer_list>
#include <mutex>
#include <optional>
#include <utility>

namespace sky {

namespace {

struct Found {
  std::string file;
  int index = 0;
};

// The best match for `pattern` ("DejaVu Sans:lang=ar:weight=bold") when it has every one of
// `letters`; fontconfig always offers something, so the letters decide.
std::optional<Found> match(FcConfig* config, const char* pattern, std::initializer_list<char32_t> letters) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!wanted) return std::nullopt;
  FcConfigSubstitute(config, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* best = FcFontMatch(config, wanted, &result);
  FcPatternDestroy(wanted);
  if (!best) return std::nullopt;
  std::optional<Found> found;
  FcChar8* file = nullptr;
  FcCharSet* letterSet = nullptr;
  int index = 0;
  if (FcPatternGetString(best, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetCharSet(best, FC_CHARSET, 0, &letterSet) == FcResultMatch) {
    bool all = true;
    for (char32_t c : letters) all = all && FcCharSetHasChar(letterSet, static_cast<FcChar32>(c));
    if (FcPatternGetInteger(best, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    if (all) found = Found{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(best);
  return found;
}

struct Lookup {
  TextRasterizer::Fonts fonts;
  std::string missing;  // the faces not found, for one log line
};

Lookup lookUp() {
  Lookup out;
  // A configuration of our own, let go of once the faces are found.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    out.missing = "every face (fontconfig did not start)";
    return out;
  }
  // The family first, then any font of the language with the script's letters.
  const struct {
    std::string TextRasterizer::Fonts::*slot;
    const char* name;
    std::initializer_list<const char*> patterns;
    std::initializer_list<char32_t> letters;
  } faces[] = {
      {&TextRasterizer::Fonts::regular, "Latin", {"DejaVu Sans:lang=en", ":lang=pt"}, {U'A', U'\u00E3', U'0'}},
      {&TextRasterizer::Fonts::bold,
       "Latin bold",
       {"DejaVu Sans:lang=en:weight=bold", ":lang=pt:weight=bold"},
       {U'A', U'\u00E3', U'0'}},
      {&TextRasterizer::Fonts::arabic, "Arabic", {"DejaVu Sans:lang=ar", ":lang=ar"}, {U'\u0627', U'\u0644', U'\u0645'}},
      {&TextRasterizer::Fonts::arabicBold,
       "Arabic bold",
       {"DejaVu Sans:lang=ar:weight=bold", ":lang=ar:weight=bold"},
       {U'\u0627', U'\u0644', U'\u0645'}},
      // Chinese labels carry Latin letters and digits in the same face: a font without
      // ASCII (Droid Sans Fallback) will not do.
      {&TextRasterizer::Fonts::chinese,
       "Chinese",
       {"WenQuanYi Micro Hei:lang=zh-cn", ":lang=zh-cn"},
       {U'\u4E2D', U'\u5173', U'A', U'0'}},
  };
  for (const auto& face : faces) {
    std::optional<Found> found;
    for (const char* pattern : face.patterns)
      if ((found = match(config, pattern, face.letters))) break;
    if (!found) {
      out.missing += (out.missing.empty() ? "" : ", ") + std::string(face.name);
      continue;
    }
    out.fonts.*face.slot = found->file;
    if (found->index != 0) out.fonts.faceIndex[found->file] = found->index;
  }
  FcConfigDestroy(config);
  return out;
}

}  // namespace

TextRasterizer::Fonts systemFonts(const std::function<void(const std::string&)>& log) {
  static const Lookup found = lookUp();
  static std::once_flag told;
  if (!found.missing.empty() && log)
    std::call_once(told, [&] {
      log("fontconfig found no font for " + found.missing +
          "; the Debian font files are tried instead. Install fonts-dejavu-core and fonts-wqy-microhei.");
    });
  return found.fonts;
}

}  // namespace sky
