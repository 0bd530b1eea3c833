/*
 * Breaks a flier up through separate calls: one scatters its children as falling bodies and slows
 * the game clock, another adds smoke, flash, vibration and sound. No state is kept here between
 * calls, and the objects created are handed to the world's delayed destroy.
 */
#include "game/play/CrashSequence.h"

#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/look/UiKit.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleEffect.h"
#include "engine/time/FrameClock.h"
#include "game/sound/SoundManager.h"
#include "game/state/StoredKeys.h"

namespace sky {

void crashFlashAndSmoke(GameObject& object) {
  World& w = object.world();
  // Dark smoke rising where it broke, for a few seconds.
  GameObject& smoke = w.createObject("CrashSmoke");
  smoke.transform().setPosition(object.transform().position());
  ParticleEffect& puffs = smoke.addComponent<ParticleEffect>(ParticleKind::Smoke, Vec4(0.25f, 0.25f, 0.28f, 0.8f));
  puffs.setCount(16);
  puffs.setLifetime(2.5f);
  puffs.play();
  w.destroy(smoke, 3.0f);
  // A white flash over the screen, gone in a moment (game time runs at a fifth now).
  GameObject* canvas = w.find("Canvas");
  if (!canvas) return;
  Image& flash = ui::image(*canvas, "CrashFlash", ui::stretch(), "", Vec4(1.0f, 1.0f, 1.0f, 0.55f));
  flash.setRaycastTarget(false);
  w.tweens().fade(flash, 0.0f, 0.06f);
  // Destroyed 0.01 s after the fade's 0.06 s, so the flash has faded out before it goes.
  w.destroy(flash.gameObject(), 0.07f);
}

void playBreakEffects(GameObject& object) {
  for (const char* name : {"Broke", "Boom"})
    if (GameObject* c = object.findChild(name))
      if (auto* effect = c->getComponent<ParticleEffect>()) effect->play();
}

void breakApart(GameObject& object, std::vector<Handle<GameObject>>& pieces) {
  World& w = object.world();
  playBreakEffects(object);
  // The children are copied into handles first, because unparenting a piece below changes the list
  // being walked.
  for (GameObject* c : object.children()) pieces.emplace_back(c);
  // Stopping at i + 1 leaves the last child attached: of five entries, 0 to 3 fall. Written this
  // way, an empty list also ends at once instead of wrapping below zero.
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
  crashFlashAndSmoke(object);
  if (keys::read(w.settings(), keys::HypiticSwitch) == 0) w.device().vibrate();
  if (SoundManager::SoundInhere) SoundManager::SoundInhere->PlayBoomAudio();
}

}  // namespace sky
