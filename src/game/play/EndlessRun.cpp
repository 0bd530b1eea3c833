/*
 * Carries a run from level to level with a seed and two numbers: wanted_ is the level asked for,
 * number_ the one last loaded. Won raises wanted_ and asks the source for that level early;
 * LoadNext loads it, or sets waiting_ so that update tries again each frame. The object is kept
 * across scene loads, because each new level scene must find this state and the template held
 * here.
 */
#include "game/play/EndlessRun.h"

#include <cstdio>

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/look/Palette.h"
#include "game/look/UiKit.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<EndlessRun> EndlessRun::runInhere;

EndlessRun& EndlessRun::create(World& w, EndlessSource* source) {
  using namespace palette::ui;
  GameObject& root = w.createObject("Endless");
  UiCanvas& canvas = ui::screenCanvas(root);
  canvas.setSortOrder(40);  // over the level's interface, under the banner and adverts
  EndlessRun& run = root.addComponent<EndlessRun>();
  run.source = source;
  // While the next level is proven: the screen dimmed, a turning mark and a line saying why.
  GameObject& wait = ui::image(root, "Wait", ui::stretch(), "", hexColour(0x0B1A2E, 0.55f)).gameObject();
  ui::image(wait, "Spinner", ui::at({0.5f, 0.5f}, {0, 60}, {160, 160}), "icon/loading", kWhite)
      .setRaycastTarget(false);
  ui::label(wait, "Text", ui::at({0.5f, 0.5f}, {0, -90}, {900, 90}), "preparingFlight", "", 48, kWhite,
            TextAlignment::MiddleCenter);
  wait.setActive(false);
  // Holds the whole "Wait" overlay, not the turning mark; showSpinner looks the mark up inside it.
  run.spinner_ = &wait;
  w.keepAcrossLoads(root);
  return run;
}

std::uint64_t EndlessRun::dailySeed(int year, int month, int day) {
  // The date becomes one number, 2024-03-05 giving 20240305, so no two dates share it. Changing
  // any constant here changes the levels of every day's run.
  std::uint64_t x = 0xDA11F11Eull + static_cast<std::uint64_t>(year * 10000 + month * 100 + day);
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;  // mixed, so neighbouring days differ everywhere
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

void EndlessRun::awake() { runInhere = this; }

void EndlessRun::Begin(bool daily) {
  if (!daily) {
    Random& r = world().random();
    // Two draws of at most 30 bits sit side by side: the shift by 30 keeps them from overlapping.
    BeginWithSeed((static_cast<std::uint64_t>(r.range(0, 0x3FFFFFFF)) << 30) |
                  static_cast<std::uint64_t>(r.range(0, 0x3FFFFFFF)));
    return;
  }
  int year = 0, month = 0, day = 0;  // the local date, "YYYY-MM-DD ..."
  std::sscanf(formatDateTime(world().clock().now()).c_str(), "%d-%d-%d", &year, &month, &day);
  BeginWithSeed(dailySeed(year, month, day));
}

void EndlessRun::BeginWithSeed(std::uint64_t seed) {
  seed_ = seed;
  playing_ = false;
  length_ = 0;
  number_ = 0;
  wanted_ = 1;
  world().log().info("endless: a run of seed {} begins", seed);
  LoadNext();
}

void EndlessRun::Won() {
  // Wins outside a run are ignored, so they neither lengthen it nor touch the stored best.
  if (!playing_) return;
  ++length_;
  wanted_ = number_ + 1;
  if (length_ > keys::read(world().settings(), keys::EndlessBest))
    keys::write(world().settings(), keys::EndlessBest, length_);
  if (source) source->level(seed_, wanted_);  // proven while the win panel shows, if not yet
}

void EndlessRun::Lost() {
  if (!playing_) return;
  world().log().info("endless: the run of seed {} ends after {} levels won", seed_, length_);
  playing_ = false;
  waiting_ = false;
  // Gives up this object's share of the template; levelTemplate() returns null from here on.
  level_.reset();
}

void EndlessRun::LoadNext() {
  // Below 1 there is nothing to load: no run has begun, or tryLoad gave up and set it to 0.
  if (wanted_ < 1) return;
  if (!tryLoad()) {
    waiting_ = true;
    showSpinner(true);
  }
}

// True means the request is settled, not that a level was loaded: a missing source and a failed
// level return true as well. False means only "not ready yet, ask again".
bool EndlessRun::tryLoad() {
  if (!source) {
    world().log().warn("endless: no level source in this game; the run cannot start");
    wanted_ = 0;
    return true;
  }
  // Asked before level(), because an empty result there is read as still being made and would keep
  // the run waiting.
  if (source->failed(seed_, wanted_)) {
    world().log().error("endless: level {} of seed {} could not be made; the run ends", wanted_, seed_);
    playing_ = false;
    wanted_ = 0;
    showSpinner(false);
    return true;
  }
  std::shared_ptr<const Template> next = source->level(seed_, wanted_);
  if (!next) return false;
  // Level, number and isStart are all set before loadScene, so the new scene finds them ready.
  level_ = std::move(next);
  number_ = wanted_;
  playing_ = true;
  waiting_ = false;
  showSpinner(false);
  keys::write(world().settings(), keys::isStart, 1);  // straight onto the field, no home panel
  world().loadScene("Level");
  return true;
}

void EndlessRun::update() {
  // Cleared here too, since the two give-up paths in tryLoad leave waiting_ as it was.
  if (waiting_ && tryLoad()) waiting_ = false;
}

void EndlessRun::showSpinner(bool on) {
  GameObject* wait = spinner_.get();
  if (!wait || wait->activeSelf() == on) return;
  wait->setActive(on);
  if (GameObject* mark = wait->findChild("Spinner")) {
    // The turn loops without end, so it has to be stopped on hiding, and cleared before a new one
    // starts.
    world().tweens().killAll(*mark);
    if (on)
      world().tweens().rotateLocal(mark->transform(), {0.0f, 0.0f, -360.0f}, 1.0f, RotateMode::FastBeyond360)
          .setEase(Ease::Linear)
          .setLoops(-1, LoopType::Restart);
  }
}

}  // namespace sky
