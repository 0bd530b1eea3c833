/*
 * Turns the third child one full circle a second without end and loads scene 1 two seconds after
 * the start.
 */
#include "game/scenes/Loading.h"

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "game/state/StoredKeys.h"

namespace sky {

Published<Loading> Loading::inhere;

void Loading::awake() {
  if (!inhere) inhere = this;
}

void Loading::start() {
  LoadingRotate();
  keys::write(world().settings(), keys::isStart, 0);
}

void Loading::LoadingRotate() {
  // -360 degrees is the same orientation as 0, so the tween turns the full circle thanks to the
  // FastBeyond360 mode.
  loadingV3 = {0.0f, 0.0f, -360.0f};
  if (GameObject* spinner = gameObject().child(2)) {
    world().tweens().rotateLocal(spinner->transform(), loadingV3, 1.0f, RotateMode::FastBeyond360)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Restart);
  }
  invoke(&Loading::hideLoading, 2.0f, "hideLoading");
}

void Loading::hideLoading() { world().loadScene(1); }

}  // namespace sky
