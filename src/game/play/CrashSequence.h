// The break-up shared by planes and the drone: effects, pieces that fall and
// vanish, slow motion, vibration and the explosion sound.
#pragma once

#include <vector>

#include "engine/base/Handle.h"

namespace sky {

class Behaviour;
class GameObject;

// Plays the particle effects of the children "Broke" and then "Boom".
void playBreakEffects(GameObject& object);
// Plays "Broke" and "Boom", turns every child but the last into a falling piece
// destroyed 3 s later (collected into `pieces`), and slows time to 0.2.
// The caller schedules its own return to normal time.
void breakApart(GameObject& object, std::vector<Handle<GameObject>>& pieces);
// A white flash over the screen and dark smoke rising where `object` broke.
void crashFlashAndSmoke(GameObject& object);
// The flash and smoke; vibrates once when "HypiticSwitch" reads 0, then plays the explosion.
void crashFeedback(GameObject& object);

}  // namespace sky
