// Compact JSON text of records with public fields, and back, without exceptions escaping.
// A record opts in with NLOHMANN_DEFINE_TYPE_INTRUSIVE (or the non-intrusive form).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sky {

// An integer token that a 32-bit int holds (a float token, even 3.0, is not one).
inline bool isInt32(const nlohmann::json& item) {
  if (item.is_number_unsigned()) return item.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!item.is_number_integer()) return false;
  const auto value = item.get<std::int64_t>();
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// One line, no spaces; invalid UTF-8 in texts is replaced rather than thrown on.
template <class T>
std::string toCompactJson(const T& value) {
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// nullopt when the text is not JSON or does not have the record's shape.
template <class T>
std::optional<T> fromJson(std::string_view text) {
  const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  try {
    return json.get<T>();
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace sky
