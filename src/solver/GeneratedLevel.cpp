#include "solver/GeneratedLevel.h"

#include "game/levels/LevelFile.h"
#include "game/levels/LevelGenerator.h"
#include "game/levels/LevelText.h"

namespace sky::solver {

LevelProof proveGenerated(const LevelData& level, int number) {
  // Shown to a person only once a person could win it: drawn at a hand's pace.
  SolverOptions options;
  options.pace = Pace::Human;
  // A level the solver has to search long for is neither fair nor ready in time: the next
  // candidate is tried instead.
  options.maxModelTries = 30000;
  return proveLevel(level, number, options);
}

std::optional<ProvenLevel> makeProvenLevel(std::uint64_t seed, int number) {
  // Every third attempt is a tier easier; at tier 0 (one plane, one strip) a few more tries.
  const int attempts = 3 * LevelGenerator::tierOf(seed, number) + 6;
  for (int attempt = 0; attempt < attempts; ++attempt) {
    ProvenLevel out;
    out.attempts = attempt + 1;
    out.text = levelText(LevelGenerator::make(seed, number, attempt));
    LevelParse parsed = parseLevel(out.text, "Flight " + std::to_string(number), number);
    if (!parsed.level) continue;
    out.level = std::move(*parsed.level);
    out.proof = proveGenerated(out.level, number);
    if (out.proof.won) return out;
  }
  return std::nullopt;
}

}  // namespace sky::solver
