// Date-time texts as stored: any text either reads as a moment that formats back to the same
// text, or reads as absent; never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "engine/device/DateTimeText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TZ", "UTC", 1);  // no daylight-saving gaps, so every valid text round-trips
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto moment = sky::parseDateTime(text)) {
    FUZZ_CHECK(sky::formatDateTime(*moment) == text);
    (void)sky::nextLocalMidnight(*moment);
  }
  return 0;
}
