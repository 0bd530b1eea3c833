/*
 * Decides what a plane's contacts mean. Touching the object named after its own tag is a landing,
 * which may complete the level; touching a crash tag breaks the plane up and fails the level. Boom
 * is the way in for pillar crashes, and both crash routes share isDead, so one plane crashes only
 * once.
 */
#include "game/play/PlaneTrigger.h"

#include <array>

#include "engine/core/World.h"
#include "engine/device/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/FrameClock.h"
#include "game/play/AllPlaneWin.h"
#include "game/play/Canvas.h"
#include "game/play/CrashSequence.h"
#include "game/play/GameManager.h"
#include "game/play/PlaneMove.h"
#include "game/sound/SoundManager.h"

namespace sky {

bool PlaneTrigger::isCrashTag(std::string_view tag) {
  static constexpr std::array<std::string_view, 9> kTags{"Red", "Blue", "Green", "Yellow", "UAV",
                                                         "Missile", "Cannon", "UFO", "DarkCloud"};
  for (std::string_view t : kTags)
    if (t == tag) return true;
  return false;
}

void PlaneTrigger::onCollisionEnter(GameObject& other) {
  // The tarmac is matched by its name, not its tag: a plane tagged "Red" lands on the object named
  // "Red".
  if (other.name() == gameObject().tag()) {  // its own tarmac
    isWin = true;
    world().time().setTimeScale(1.0f);
    if (GameObject* effect = other.child(0))
      if (auto* p = effect->getComponent<ParticleEffect>()) p->play();
    if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayLandingAudio();
    touchdownPuff();
    // The plane rolls on for 0.2 s, up to 1.4 units at 7 units a second, before it stops.
    invoke(&PlaneTrigger::InvokeStop, 0.2f, "InvokeStop");
    // isVic keeps a later landing from counting the same victory again.
    if (AllPlaneWin::JudgeInHere && AllPlaneWin::JudgeInHere->JudgeWin() && Canvas::canvasInhere &&
        !Canvas::canvasInhere->isVic) {
      if (GameManager::instance) {
        // A win counts toward two missions: levels won (0) and levels ended (1).
        GameManager::instance->SetMissionStates(0);
        GameManager::instance->SetMissionStates(1);
      }
      Canvas::canvasInhere->Victory();
    }
  }
  if (isDead) return;
  if (isCrashTag(other.tag())) {
    world().log().info("碰到乌云或其他");
    isDead = true;
    // A crash takes back a landing already made.
    isWin = false;
    crash(crashCauseOf(other.tag()));
  }
}

void PlaneTrigger::Boom() {
  if (isDead) return;
  isDead = true;
  crash(CrashCause::Pillar);
}

void PlaneTrigger::crash(CrashCause cause) {
  breakApart(gameObject(), planeList);
  // Brings the time scale back to 1 through InvokeTime after the crash.
  invoke(&PlaneTrigger::InvokeTime, 2.0f, "InvokeTime");
  crashFeedback(gameObject());
  if (Canvas::canvasInhere) {
    Canvas::canvasInhere->NoteCrash(cause);
    Canvas::canvasInhere->Failed();
  }
}

// A light puff of dust under the wheels as it touches down.
void PlaneTrigger::touchdownPuff() {
  GameObject& puff = world().createObject("TouchdownPuff");
  const Vec3 at = transform().position();
  // The dust starts just above the floor, whatever the plane's own height.
  puff.transform().setPosition({at.x, 0.1f, at.z});
  ParticleEffect& dust = puff.addComponent<ParticleEffect>(ParticleKind::Smoke, Vec4(0.95f, 0.93f, 0.88f, 0.7f));
  dust.setCount(10);
  dust.setLifetime(0.9f);
  dust.setParticleSize(0.5f);
  dust.play();
  // Outlasts the 0.9 s particle lifetime, so the puff fades out before its object goes.
  world().destroy(puff, 1.2f);
}

void PlaneTrigger::InvokeStop() {
  // A paused step never completes, so Move is not called again and the rest of the path is not
  // flown.
  if (auto* move = gameObject().getComponent<PlaneMove>()) move->tweener.pause();
}

void PlaneTrigger::InvokeTime() { world().time().setTimeScale(1.0f); }

}  // namespace sky
