// ALSA prints its own errors straight to stderr ("ALSA lib confmisc.c:767:..."), many lines
// on a machine without a sound card. This hands them to a log line of ours instead, through
// the library SDL loads itself (found by name at run time; nothing is linked).
#pragma once

#include <functional>
#include <string>

namespace sky {

// From now on ALSA's error lines go to `debug` (replacing an earlier one); false when there
// is no ALSA library on this machine (then nothing can print them either).
bool routeAlsaErrors(std::function<void(const std::string&)> debug);

}  // namespace sky
