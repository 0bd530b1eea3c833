/*
 * Simulates adverts on a clock that moves only in beginFrame(). Start-up, load answers and event
 * notices go through post() into one queue, and beginFrame() runs those that have fallen due, so
 * no callback runs inside the call that caused it. Each Advert has a Slot with its state and
 * events; queued slot notices keep only weak references, so one for a slot that is gone does
 * nothing.
 */
#include "engine/adnet/AdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"

namespace sky {

AdNetwork::AdNetwork(Device& device, std::uint64_t seed) : device_(device), random_(seed) {}

AdNetwork::~AdNetwork() = default;

void AdNetwork::post(double delay, std::function<void()> call) { pending_.push_back({now_ + delay, std::move(call)}); }

void AdNetwork::initialize(std::function<void()> onComplete) {
  post(0.1, [this, onComplete = std::move(onComplete)] {
    initialized_ = true;
    if (onComplete) onComplete();
  });
}

void AdNetwork::runOnMainLoop(std::function<void()> call) { post(0.0, std::move(call)); }

std::shared_ptr<AdNetwork::Slot> AdNetwork::makeSlot(AdFormat format, std::string unitId) {
  auto slot = std::make_shared<Slot>();
  slot->format = format;
  slot->unitId = std::move(unitId);
  if (format == AdFormat::Banner) banner_ = slot;
  return slot;
}

void AdNetwork::requestLoad(const std::shared_ptr<Slot>& slot) {
  if (slot->loading) return;
  slot->loading = true;
  ++loadsRequested_;
  // Reachability and fill are settled at the request, so a connection lost during the wait does
  // not change the answer. The && leaves the random sequence untouched when the network is out of
  // reach.
  const bool reachable = device_.reachability() != Device::Reachability::NotReachable;
  const bool filled = reachable && random_.range(0.0f, 1.0f) < settings_.fill;
  std::weak_ptr<Slot> weak = slot;
  post(settings_.loadSeconds, [weak, reachable, filled] {
    auto s = weak.lock();
    if (!s || s->destroyed) return;
    s->loading = false;
    if (filled) {
      s->loaded = true;
      if (s->events.loaded) s->events.loaded();
    } else if (s->events.failedToLoad) {
      s->events.failedToLoad(reachable ? "No fill." : "Network error: not reachable.");
    }
  });
}

bool AdNetwork::show(const std::shared_ptr<Slot>& slot) {
  // Refused because another advert is up, a slot stays loaded and can be shown later.
  if (!slot->loaded || showing_ || slot->format == AdFormat::Banner) return false;
  slot->loaded = false;  // an advert shows once
  ++advertsShown_;
  showing_ = ShowingAdvert{slot->format, slot->unitId, 0.0, settings_.advertSeconds, false};
  showingSlot_ = slot;
  std::weak_ptr<Slot> weak = slot;
  post(0.0, [weak] {
    if (auto s = weak.lock(); s && s->events.opening) s->events.opening();
  });
  return true;
}

bool AdNetwork::bannerShown() const {
  const auto banner = banner_.lock();
  return banner && banner->loaded && !banner->destroyed;
}

float AdNetwork::bannerHeight(Vec2 screen) {
  const float dp = std::max(std::min(screen.x, screen.y), 1.0f) / 360.0f;  // pixels per dp
  const float width = screen.x / dp, height = screen.y / dp;
  // The outer max keeps the upper limit from falling below 50, as std::clamp needs its limits in
  // order. On 1080 x 1920, dp is 3 and the width 360, giving 56 dp or 168 pixels; on 1920 x 1080
  // the width of 640 asks for 100, but 15% of 360 caps it at 54, or 162 pixels.
  const float most = std::max(50.0f, std::min(90.0f, std::floor(height * 0.15f)));
  return std::round(std::clamp(std::round(width * 50.0f / 320.0f), 50.0f, most) * dp);
}

void AdNetwork::closeAdvert() {
  if (!showing_) return;
  std::weak_ptr<Slot> weak = showingSlot_;
  showing_.reset();
  showingSlot_.reset();
  post(0.0, [weak] {
    if (auto s = weak.lock(); s && s->events.closed) s->events.closed();
  });
}

void AdNetwork::beginFrame(const FrameStep& frame) {
  now_ += static_cast<double>(frame.realSeconds);
  if (showing_) {
    showing_->secondsShown += static_cast<double>(frame.realSeconds);
    // rewardEarned lets this happen once per advert. It comes before the closing check so that,
    // when both fall in one frame, the reward is queued first and delivered before the closed
    // event.
    if (!showing_->rewardEarned && showing_->secondsShown + 1e-6 >= showing_->length) {
      showing_->rewardEarned = true;
      if (showing_->format == AdFormat::Rewarded) {
        std::weak_ptr<Slot> weak = showingSlot_;
        post(0.0, [weak] {
          if (auto s = weak.lock(); s && s->events.userEarnedReward) s->events.userEarnedReward();
        });
      }
    }
    if (settings_.viewerClosesAfter >= 0.0f && showing_->secondsShown + 1e-6 >= settings_.viewerClosesAfter)
      closeAdvert();
  }
  // Deliver what is due, in order; answers posted meanwhile wait for a later frame.
  std::vector<Pending> due;
  // Due calls leave pending_ before any of them runs, because a call may post more and grow that
  // vector. Notices posted above with no delay are already due here and go out in this same frame.
  auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                     [this](const Pending& p) { return p.at > now_ + 1e-9; });
  std::move(split, pending_.end(), std::back_inserter(due));
  pending_.erase(split, pending_.end());
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
  for (auto& p : due) p.call();
}

Advert::Advert(AdNetwork& network, AdFormat format, std::string unitId)
    : network_(network), slot_(network.makeSlot(format, std::move(unitId))) {}

Advert::~Advert() { slot_->destroyed = true; }

}  // namespace sky
