// The game's clips made the slow, plain way, to compare the fast synthesis with.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace sky::reference {

using Clip = std::shared_ptr<const AudioClip>;

struct ReferenceSynth {
  static Clip explosion();
  static Clip coin();
  static Clip bestGift();
  static Clip victory();
  static Clip failure();
  static Clip engineLoop();
  static Clip music();
  static Clip byName(std::string_view name);
};

}  // namespace sky::reference
