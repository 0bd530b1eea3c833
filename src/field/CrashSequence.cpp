/*
 * Plays an object's break effects, turns its children into loose physics bodies in slowed time,
 * and gives the sound and vibration of a crash.
 */
#include "field/CrashSequence.h"

#include "audio/SoundManager.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleEffect.h"
#include "platform/time/FrameClock.h"
#include "shell/StoredKeys.h"

namespace sky {

void playBreakEffects(GameObject& object) {
  for (const char* name : {"Broke", "Boom"})
    if (GameObject* c = object.findChild(name))
      if (auto* effect = c->getComponent<ParticleEffect>()) effect->play();
}

void breakApart(GameObject& object, std::vector<Handle<GameObject>>& pieces) {
  World& w = object.world();
  playBreakEffects(object);
  // Gathered in full before the next loop, because unparenting a piece changes the child list.
  for (GameObject* c : object.children()) pieces.emplace_back(c);
  // Writing i + 1 keeps the test from wrapping round on an empty list. The last entry keeps its
  // parent: of five, four come loose.
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    GameObject* piece = pieces[i].get();
    if (!piece) continue;
    w.physics().addBody(*piece);
    w.physics().addSphereCollider(*piece);
    piece->setParent(nullptr, true);
    w.destroy(*piece, 3.0f);
  }
  w.time().setTimeScale(0.2f);
}

void crashFeedback(GameObject& object) {
  World& w = object.world();
  if (keys::read(w.settings(), keys::HypiticSwitch) == 0) w.device().vibrate();
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayBoomAudio();
}

}  // namespace sky
