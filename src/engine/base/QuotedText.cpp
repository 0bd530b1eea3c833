/*
 * Shortens long text for messages; quotedCut builds on cutShort and relies on the exact wording of
 * its cut mark.
 */
#include "engine/base/QuotedText.h"

namespace sky {

std::string cutShort(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t end = limit;
  // Back to the start of a character: continuation bytes are 10xxxxxx.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "... (cut, " + std::to_string(text.size()) + " bytes)";
}

std::string quotedCut(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return "'" + std::string(text) + "'";
  const std::string shortened = cutShort(text, limit);
  // Searching from the end finds the mark just appended, even if the text contains the same words.
  // With limit 3, "abcdef" becomes 'abc...' (cut, 6 bytes).
  const auto mark = shortened.rfind("... (cut, ");
  return "'" + shortened.substr(0, mark) + "...'" + shortened.substr(mark + 3);
}

}  // namespace sky
