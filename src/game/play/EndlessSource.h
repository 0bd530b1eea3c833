// Where the levels of an endless run come from: made and proven elsewhere (the program
// proves them on a worker thread), asked for by the run's seed and the level's number.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Template.h"

namespace sky {

class EndlessSource {
 public:
  virtual ~EndlessSource() = default;
  // Level `number` (1 on) of the run seeded `seed`, ready to place, once it is proven; none
  // while it is still being made (it is made next, with the one after it behind it).
  virtual std::shared_ptr<const Template> level(std::uint64_t seed, int number) = 0;
  // Level `number` could not be made at all: the run cannot go on.
  virtual bool failed(std::uint64_t seed, int number) = 0;
};

}  // namespace sky
