// The unlock record of one skin page: the slots unlocked, in the order they were unlocked.
// Stored as compact JSON, e.g. {"unLockData":[0,6,2]}.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace sky {

struct SkinData {
  std::vector<std::int32_t> unLockData;  // slots 0-8 of the page

  NLOHMANN_DEFINE_TYPE_INTRUSIVE(SkinData, unLockData)
};

}  // namespace sky
