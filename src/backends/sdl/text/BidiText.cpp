#include "backends/sdl/text/BidiText.h"

#include <fribidi.h>

#include <algorithm>

namespace sky {

namespace {

bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool isChinese(char32_t c) {
  return inRange(c, 0x2E80, 0x2FFF) ||   // radicals
         inRange(c, 0x3000, 0x303F) ||   // CJK punctuation
         inRange(c, 0x3040, 0x31FF) ||   // kana, bopomofo
         inRange(c, 0x3400, 0x4DBF) ||   // extension A
         inRange(c, 0x4E00, 0x9FFF) ||   // unified ideographs
         inRange(c, 0xF900, 0xFAFF) ||   // compatibility ideographs
         inRange(c, 0xFE30, 0xFE4F) ||   // compatibility forms
         inRange(c, 0xFF00, 0xFFEF) ||   // full-width forms
         inRange(c, 0x20000, 0x3FFFF);  // supplementary ideographs
}

bool isArabic(char32_t c) {
  return inRange(c, 0x0600, 0x06FF) || inRange(c, 0x0750, 0x077F) || inRange(c, 0x08A0, 0x08FF) ||
         inRange(c, 0xFB50, 0xFDFF) || inRange(c, 0xFE70, 0xFEFF);
}

// Digits, spaces and punctuation that every script shares.
bool isShared(char32_t c) {
  if (c < 0x80) return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  return inRange(c, 0x0080, 0x00BF) || inRange(c, 0x2000, 0x206F) || c == 0x00D7 || c == 0x00F7 ||
         inRange(c, 0x20A0, 0x20CF);
}

}  // namespace

bool BidiText::faceOf(char32_t c, Face& face) {
  if (isChinese(c)) {
    face = Face::Chinese;
    return true;
  }
  // Arabic digits and punctuation sit in the Arabic block: they follow the Arabic font.
  if (isArabic(c)) {
    face = Face::Arabic;
    return true;
  }
  if (isShared(c)) return false;
  face = Face::Latin;
  return true;
}

BidiText::BidiText(std::u32string text) : text_(std::move(text)) {
  const auto n = static_cast<FriBidiStrIndex>(text_.size());
  if (n == 0) return;
  std::vector<FriBidiChar> chars(text_.begin(), text_.end());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
    std::fill(levels.begin(), levels.end(), 0);
  baseLevel_ = FRIBIDI_IS_RTL(base) ? 1 : 0;

  // Shared characters (digits, spaces, punctuation) join the letter beside
  // them at the same level, the one before first, so "第3关" stays one Chinese
  // run and the space in "UFO هنا" goes with the Arabic word.
  std::vector<Face> faces(text_.size(), Face::Latin);
  std::vector<bool> known(text_.size(), false);
  for (std::size_t i = 0; i < text_.size(); ++i) known[i] = faceOf(text_[i], faces[i]);
  std::vector<bool> resolved = known;
  for (std::size_t i = 1; i < text_.size(); ++i)
    if (!resolved[i] && resolved[i - 1] && levels[i - 1] == levels[i]) {
      faces[i] = faces[i - 1];
      resolved[i] = true;
    }
  for (std::size_t i = text_.size() - 1; i-- > 0;)
    if (!resolved[i] && resolved[i + 1] && levels[i + 1] == levels[i]) {
      faces[i] = faces[i + 1];
      resolved[i] = true;
    }
  // What is left (digits between two directions, a text without letters)
  // takes the nearest letter before it, else the first letter after, else Latin.
  const auto firstKnown = std::find(known.begin(), known.end(), true);
  Face carry = firstKnown == known.end() ? Face::Latin : faces[static_cast<std::size_t>(firstKnown - known.begin())];
  for (std::size_t i = 0; i < text_.size(); ++i) {
    if (known[i])
      carry = faces[i];
    else if (!resolved[i])
      faces[i] = carry;
  }

  for (std::size_t i = 0; i < text_.size(); ++i) {
    const int level = levels[i];
    if (!runs_.empty() && runs_.back().level == level && runs_.back().face == faces[i])
      runs_.back().end = i + 1;
    else
      runs_.push_back({i, i + 1, level, faces[i]});
  }
}

std::vector<BidiText::Run> BidiText::visualLine(std::size_t begin, std::size_t end) const {
  std::vector<Run> line;
  for (const Run& r : runs_) {
    const std::size_t b = std::max(begin, r.begin), e = std::min(end, r.end);
    if (b < e) line.push_back({b, e, r.level, r.face});
  }
  if (line.empty()) return line;
  // Reverse every stretch of runs at or above each level, from the highest
  // level down to the lowest odd one.
  int highest = 0, lowestOdd = 127;
  for (const Run& r : line) {
    highest = std::max(highest, r.level);
    if (r.level & 1) lowestOdd = std::min(lowestOdd, r.level);
  }
  for (int level = highest; level >= lowestOdd; --level) {
    for (std::size_t i = 0; i < line.size();) {
      if (line[i].level < level) {
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < line.size() && line[j].level >= level) ++j;
      std::reverse(line.begin() + static_cast<std::ptrdiff_t>(i), line.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
  return line;
}

std::u32string BidiText::decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = -1;  // continuation bytes after the lead
    char32_t c = 0;
    if (lead < 0x80) {
      extra = 0;
      c = lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
      extra = 1;
      c = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
      extra = 2;
      c = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
      extra = 3;
      c = lead & 0x07u;
    }
    bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0u) != 0x80u) ok = false;
      c = (c << 6) | (next & 0x3Fu);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};  // shorter forms are not allowed
    if (ok && (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string BidiText::encodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace sky
