// The kinds of burst a particle effect can play.
#pragma once

namespace sky {

enum class ParticleKind {
  Spark,    // quick bright sparks that fall and shrink
  Smoke,    // slow puffs that rise, swell and fade
  Debris,   // chunks thrown up that fall, bounce on the ground and tumble
  Landing,  // a flat ring of puffs spreading over the ground
};

}  // namespace sky
