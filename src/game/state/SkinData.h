// The unlock record of one skin page: the slots unlocked, in the order they were unlocked.
// Stored as compact JSON, e.g. {"unLockData":[0,6,2]}.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace sky {

struct SkinData {
  std::vector<std::int32_t> unLockData;  // slots 0-8 of the page

  friend void to_json(nlohmann::json& j, const SkinData& d) { j = nlohmann::json{{"unLockData", d.unLockData}}; }

  // A slot must be a whole number a 32-bit int holds: anything else (2.5, 4444444444, 1e300)
  // makes the record unreadable, as a text in the list does, rather than a cast out of range.
  friend void from_json(const nlohmann::json& j, SkinData& d) {
    const nlohmann::json& list = j.at("unLockData");
    if (!list.is_array()) throw nlohmann::json::type_error::create(302, "unLockData is not a list", &list);
    std::vector<std::int32_t> slots;
    for (const nlohmann::json& item : list) {
      const double v = item.is_number_float() ? item.get<double>() : 0.0;
      if (isInt32(item))
        slots.push_back(item.get<std::int32_t>());
      else if (item.is_number_float() && std::trunc(v) == v && v >= std::numeric_limits<std::int32_t>::min() &&
               v <= std::numeric_limits<std::int32_t>::max())
        slots.push_back(static_cast<std::int32_t>(v));
      else
        throw nlohmann::json::type_error::create(302, "a slot is not a whole 32-bit number", &item);
    }
    d.unLockData = std::move(slots);
  }
};

}  // namespace sky
