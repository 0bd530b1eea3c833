// A value quoted back in a message, cut short: a 10 MB token still makes a one-line message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sky {

inline constexpr std::size_t kQuotedCharacters = 200;

// `text` in single quotes; past `limit` bytes only its start, marked as cut with its full
// length: 'abc...' (cut, 4194304 bytes). The cut never splits a UTF-8 character.
std::string quotedCut(std::string_view text, std::size_t limit = kQuotedCharacters);
// The same without the quotes.
std::string cutShort(std::string_view text, std::size_t limit = kQuotedCharacters);

}  // namespace sky
