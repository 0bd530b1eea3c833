// A control that runs its click listeners when the finger presses and
// releases on it.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace sky {

class Button : public Selectable {
 public:
  // Listeners run in the order added. One added or removed while they run
  // takes effect from the next click.
  void onClick(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void click() override;

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace sky
