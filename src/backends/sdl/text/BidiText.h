// One paragraph split into runs of one direction and one script family (so
// one font and one shaping setting each), with the visual order of a line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

class BidiText {
 public:
  // The script family of a run: it picks the font and the shaping script.
  enum class Face { Latin, Arabic, Chinese };

  struct Run {
    std::size_t begin;  // code points, in logical order
    std::size_t end;
    int level;  // bidi embedding level: odd reads right to left
    Face face;
    bool rightToLeft() const { return (level & 1) != 0; }
    bool operator==(const Run&) const = default;
  };

  // Levels come from FriBidi; the base direction follows the first strong letter.
  explicit BidiText(std::u32string text);

  const std::u32string& text() const { return text_; }
  // The whole paragraph's runs, in logical order.
  const std::vector<Run>& runs() const { return runs_; }
  bool rightToLeft() const { return baseLevel_ == 1; }
  // The runs that cover [begin, end), cut to it, in visual order from left to right.
  std::vector<Run> visualLine(std::size_t begin, std::size_t end) const;

  // UTF-8 to code points; a broken sequence becomes U+FFFD.
  static std::u32string decodeUtf8(std::string_view text);
  static std::string encodeUtf8(std::u32string_view text);
  // The family of a letter; false for digits, spaces and punctuation shared by all.
  static bool faceOf(char32_t c, Face& face);

 private:
  std::u32string text_;
  std::vector<Run> runs_;
  int baseLevel_ = 0;
};

}  // namespace sky
