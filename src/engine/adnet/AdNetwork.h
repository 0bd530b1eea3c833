// A local stand-in for a mobile ad network SDK: banner, interstitial and
// rewarded adverts with load delays, fill, failures and reachability, events
// delivered on the main loop, a loaded banner that shows itself at the bottom of
// the screen, and one full-screen advert at a time with a countdown that the
// player may close early (earning nothing).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/device/Random.h"
#include "engine/time/FrameSystem.h"

namespace sky {

class Device;

// How the simulated network behaves; set from options and by tests.
struct AdNetworkSettings {
  float loadSeconds = 1.0f;       // real seconds from a load request to its answer
  float fill = 1.0f;              // chance (0..1) that a load is filled
  float advertSeconds = 5.0f;     // length of a full-screen advert; the reward is earned at its end
  // Headless viewer: closes a full-screen advert this many seconds after it opened;
  // below advertSeconds the player leaves early. Negative: only closeAdvert() closes it.
  float viewerClosesAfter = 5.5f;
};

enum class AdFormat { Banner, Interstitial, Rewarded };

// The full-screen advert on screen, for the window to draw.
struct ShowingAdvert {
  AdFormat format = AdFormat::Interstitial;
  std::string unitId;
  double secondsShown = 0.0;
  double length = 5.0;
  bool rewardEarned = false;
};

class AdNetwork : public FrameSystem {
 public:
  AdNetwork(Device& device, std::uint64_t seed);
  ~AdNetwork() override;

  AdNetworkSettings& settings() { return settings_; }

  // SDK start-up: `onComplete` runs on the main loop once the network answers.
  void initialize(std::function<void()> onComplete);
  bool initialized() const { return initialized_; }
  // Runs `call` on the main loop at the next frame.
  void runOnMainLoop(std::function<void()> call);

  const std::optional<ShowingAdvert>& showing() const { return showing_; }
  // The player presses the advert's close button.
  void closeAdvert();
  // A banner shows itself once loaded, across the whole width of the screen at its bottom,
  // until it is destroyed.
  bool bannerShown() const;
  // The height in pixels the network gives a full-width banner on a screen of `screen`
  // pixels: 50 density-independent pixels per 320 of width, at least 50 and at most 90 or
  // 15% of the height, on a device of 360 of them across its short side.
  static float bannerHeight(Vec2 screen);
  // Counts of what happened, for tests and the log.
  int loadsRequested() const { return loadsRequested_; }
  int advertsShown() const { return advertsShown_; }

  // Delivers due answers and times the advert on screen; the world calls it each frame.
  void beginFrame(const FrameStep& frame) override;

  // Used by the advert objects.
  struct Slot;
  std::shared_ptr<Slot> makeSlot(AdFormat format, std::string unitId);
  void requestLoad(const std::shared_ptr<Slot>& slot);
  bool show(const std::shared_ptr<Slot>& slot);

 private:
  struct Pending {
    double at;
    std::function<void()> call;
  };
  void post(double delay, std::function<void()> call);

  Device& device_;
  Random random_;
  AdNetworkSettings settings_;
  double now_ = 0.0;
  bool initialized_ = false;
  std::vector<Pending> pending_;
  std::optional<ShowingAdvert> showing_;
  std::shared_ptr<Slot> showingSlot_;
  std::weak_ptr<Slot> banner_;  // the latest banner made
  int loadsRequested_ = 0;
  int advertsShown_ = 0;
};

// The events an advert object raises, all on the main loop.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string&)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> userEarnedReward;
  std::function<void()> closed;
};

struct AdNetwork::Slot {
  AdFormat format;
  std::string unitId;
  AdEvents events;
  bool loaded = false;
  bool loading = false;
  bool destroyed = false;
};

// One advert of a format, as the SDK hands it out: load, loaded flag, show, events.
class Advert {
 public:
  Advert(AdNetwork& network, AdFormat format, std::string unitId);
  ~Advert();
  Advert(const Advert&) = delete;
  Advert& operator=(const Advert&) = delete;

  AdEvents& events() { return slot_->events; }
  void load() { network_.requestLoad(slot_); }
  bool isLoaded() const { return slot_->loaded; }
  // A load asked for and not answered yet.
  bool isLoading() const { return slot_->loading; }
  // Shows it if loaded; returns whether it went on screen.
  bool show() { return network_.show(slot_); }
  const std::string& unitId() const { return slot_->unitId; }

 private:
  AdNetwork& network_;
  std::shared_ptr<AdNetwork::Slot> slot_;
};

}  // namespace sky
