#include "game/play/CrashSequence.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/FrameClock.h"
#include "game/sound/SoundManager.h"
#include "game/state/StoredKeys.h"

namespace sky {

void playBreakEffects(GameObject& object) {
  for (const char* name : {"Broke", "Boom"})
    if (GameObject* c = object.findChild(name))
      if (auto* effect = c->getComponent<ParticleEffect>()) effect->play();
}

void breakApart(GameObject& object, std::vector<Handle<GameObject>>& pieces) {
  World& w = object.world();
  playBreakEffects(object);
  for (GameObject* c : object.children()) pieces.emplace_back(c);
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
