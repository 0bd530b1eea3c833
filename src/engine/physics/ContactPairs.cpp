/*
 * Compares each step's pairs with those kept from the step before to find what began and ended.
 * Both lists must be sorted by key without repeats, as the binary search and set differences rely
 * on it.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>

namespace sky {

namespace {
bool byKey(const ContactPair& x, const ContactPair& y) { return x.key() < y.key(); }
bool sameKey(const ContactPair& x, const ContactPair& y) { return x.key() == y.key(); }

void sortUnique(std::vector<ContactPair>& pairs) {
  std::sort(pairs.begin(), pairs.end(), byKey);
  pairs.erase(std::unique(pairs.begin(), pairs.end(), sameKey), pairs.end());
}
}  // namespace

ContactPairs::Changes ContactPairs::update(std::vector<ContactPair> touching, const std::vector<ContactPair>& crossed) {
  // pairs_ still holds the previous step, so a crossed pair found there is not added and can end
  // now.
  for (const ContactPair& p : crossed)
    if (!std::binary_search(pairs_.begin(), pairs_.end(), p, byKey)) touching.push_back(p);
  sortUnique(touching);

  Changes changes;
  std::set_difference(touching.begin(), touching.end(), pairs_.begin(), pairs_.end(),
                      std::back_inserter(changes.began), byKey);
  std::set_difference(pairs_.begin(), pairs_.end(), touching.begin(), touching.end(),
                      std::back_inserter(changes.ended), byKey);
  // Must follow both differences, which need the old list.
  pairs_ = std::move(touching);
  return changes;
}

void ContactPairs::forget(const Collider& collider) {
  std::erase_if(pairs_, [&](const ContactPair& p) { return p.a == &collider || p.b == &collider; });
}

}  // namespace sky
