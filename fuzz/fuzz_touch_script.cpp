// Touch scripts: any bytes are read without a crash; an accepted script has finite times that
// never go backwards and stay within a day; a refusal is one short line.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/input/TouchScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const sky::TouchScript script = sky::TouchScript::parse(text, 1080.0f);
  if (!script.ok()) {
    FUZZ_CHECK(script.events().empty());
    FUZZ_CHECK(script.error().size() < 300);
    return 0;
  }
  double last = 0.0;
  for (const auto& e : script.events()) {
    FUZZ_CHECK(std::isfinite(e.seconds) && e.seconds >= last && e.seconds <= 86400.0);
    FUZZ_CHECK(std::isfinite(e.position.x) && std::isfinite(e.position.y));
    last = e.seconds;
  }
  return 0;
}
