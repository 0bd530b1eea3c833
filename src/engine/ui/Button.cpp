#include "engine/ui/Button.h"

namespace sky {

void Button::click() {
  if (!isInteractable()) return;
  // A copy, so listeners may add, remove or destroy freely.
  const auto listeners = listeners_;
  for (const auto& listener : listeners) listener();
}

}  // namespace sky
