/*
 * Carries out the level commands: checking a folder, printing a placed level as JSON, proving
 * levels, generating proven ones and charting a folder's proofs. Except for the one-line folder
 * check, which returns its finding as text, each command returns 0 on success and 1 otherwise.
 * Levels are handled one after another, and the proving commands share the solver, whose proof
 * supplies the printed figures, the touch script and the chart.
 */
#include "tools/LevelTools.h"

#include <cstdio>
#include <fstream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "backends/headless/HeadlessRunner.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelLibrary.h"
#include "game/play/Canvas.h"
#include "game/scenes/Game.h"
#include "game/scenes/ScreenSync.h"
#include "solver/GeneratedLevel.h"
#include "solver/LevelCurve.h"
#include "solver/Solver.h"

namespace sky {

// Prints each fault as it is met and adds misnamed files and faults inside files into one count. A
// folder holding only misnamed files therefore gets those faults listed, not the message that it
// has no levels.
int checkLevels(const std::filesystem::path& dir, std::ostream& out, std::ostream& err, const StopRequested& stop) {
  const std::vector<int> numbers = levelNumbersIn(dir);
  const std::vector<std::string> names = levelNameFaults(dir);
  for (const std::string& f : names) out << f << "\n";
  if (numbers.empty() && names.empty()) {
    err << dir.string() << ": no level files (N.json) here\n";
    return 1;
  }
  int faults = static_cast<int>(names.size());
  for (int n : numbers) {
    // Asked before each file. A stopped check returns 1 even when nothing bad was found so far,
    // since the rest went unread.
    if (stop && stop()) return 1;
    LevelParse p = loadLevelFile(dir, n);
    for (const auto& f : p.faults) out << f << "\n";
    faults += static_cast<int>(p.faults.size());
  }
  if (faults == 0) out << numbers.size() << " level files read without a fault\n";
  return faults == 0 ? 0 : 1;
}

// Gathers the same faults as checkLevels but folds them into one line, and an empty string means
// none were found. With three faults the line is the first one followed by "(and 2 more", so the
// suffix appears only from two faults up.
std::string levelFolderFault(const std::filesystem::path& dir, const StopRequested& stop) {
  const std::vector<int> numbers = levelNumbersIn(dir);
  std::vector<std::string> faults = levelNameFaults(dir);
  if (numbers.empty() && faults.empty()) return dir.string() + ": no level files (N.json) here";
  for (int n : numbers) {
    if (stop && stop()) return "checking stopped before every file was read";
    LevelParse p = loadLevelFile(dir, n);
    faults.insert(faults.end(), p.faults.begin(), p.faults.end());
  }
  if (faults.empty()) return {};
  std::string line = faults.front();
  if (faults.size() > 1) line += " (and " + std::to_string(faults.size() - 1) + " more: `levels check` lists them)";
  return line;
}

namespace {
// Lists the object before its children, depth first. An inactive object ends the descent, so
// nothing below it is listed either. Screen points count up from the bottom and window points down
// from the top, hence the flip: at height 1080 a screen y of 200 becomes 880.
void collect(GameObject& o, Camera& cam, int height, nlohmann::json& list) {
  if (!o.activeInHierarchy()) return;
  const Vec3 p = o.transform().position();
  const Vec2 s = cam.worldToScreenPoint(p);
  list.push_back({{"name", o.name()},
                  {"tag", o.tag()},
                  {"world", {p.x, p.y, p.z}},
                  {"window", {std::lround(s.x), std::lround(static_cast<float>(height) - s.y)}}});
  for (GameObject* c : o.children()) collect(*c, cam, height, list);
}
}  // namespace

// Boots the game into level n in a world of its own with a fixed seed, then prints where each
// active object stands in the world and in the window. The JSON is written only once the level and
// camera are both found, so a failure leaves `out` empty.
int showLevel(int n, int width, int height, std::ostream& out, std::ostream& err) {
  WorldOptions options;
  options.seed = 1;
  World world(std::move(options));
  Game game(world);
  // The game's own library must have the level and its file must also parse when read directly.
  if (!game.levels().level(n) || loadLevelFile(Game::assetsDir() / "levels", n).level == std::nullopt) {
    err << "level " << n << " has no good level file in " << (Game::assetsDir() / "levels").string() << "\n";
    return 1;
  }
  // The window size and the level choice go in before the boot, which lays the level out from
  // them.
  world.events().setScreenSize(width, height);
  world.settings().setInt("LoadLevel", n);
  world.settings().setInt("isStart", 1);
  game.bootIntoLevelAfterAdverts();  // laid out about the banner, as a launch reaches the level
  ScreenSync::apply(world);
  world.step(0.0f);  // start steps: the tall-screen camera
  world.step(0.0f);  // the zero-length camera tween lands
  Camera* cam = Camera::main(world);
  // A placed level carries its number and this suffix as its name, such as "12(Clone)".
  GameObject* level = world.find(std::to_string(n) + "(Clone)");
  if (!cam || !level) {
    err << "level " << n << " could not be placed\n";
    return 1;
  }
  nlohmann::json doc;
  doc["level"] = n;
  doc["window"] = {width, height};
  const Vec3 c = cam->transform().position();
  doc["camera"] = {c.x, c.y, c.z};
  doc["objects"] = nlohmann::json::array();
  collect(*level, *cam, height, doc["objects"]);
  out << doc.dump(2) << "\n";
  return 0;
}

// An empty `numbers` means every level in `dir`. A level counts as lost when its file does not
// read, when it is not won, or when its script cannot be written; the run goes on to the next
// level and returns 0 only if none was lost.
int proveLevels(const std::vector<int>& numbers, const std::filesystem::path& dir,
                const std::optional<std::filesystem::path>& outDir, std::ostream& out, std::ostream& err,
                int width, int height, solver::Pace pace) {
  const std::vector<int> all = numbers.empty() ? levelNumbersIn(dir) : numbers;
  solver::SolverOptions options;
  options.width = width;
  options.height = height;
  options.pace = pace;
  if (all.empty()) {
    err << dir.string() << ": no level files (N.json) here\n";
    return 1;
  }
  if (outDir) {
    // The error-code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::error_code ec;
    std::filesystem::create_directories(*outDir, ec);
    if (ec) {
      err << outDir->string() << ": cannot make the folder: " << ec.message() << "\n";
      return 1;
    }
  }
  int lost = 0;
  double flight = 0.0, spent = 0.0;
  for (int n : all) {
    LevelParse p = loadLevelFile(dir, n);
    if (!p.level) {
      for (const auto& f : p.faults) out << f << "\n";
      out << "level " << n << ": not proven, its file does not read\n";
      ++lost;
      continue;
    }
    const solver::LevelProof proof = solver::proveLevel(*p.level, n, options);
    char line[256];
    // These words stand when the proof gives -1, its mark for a single flier or for paths that do
    // not cross.
    char gap[32] = "none cross";
    char margin[32] = "none (one flier)";
    if (proof.tightestMargin >= 0.0f) std::snprintf(margin, sizeof margin, "%.2f", proof.tightestMargin);
    if (proof.tightestTimeGap >= 0.0f) std::snprintf(gap, sizeof gap, "%.2f s", proof.tightestTimeGap);
    std::snprintf(line, sizeof line,
                  "level %d: %s, effort %ld (model %ld, game %d), margin %s, time gap %s, drawn in %.1f s, %.3f s", n,
                  proof.won ? "won" : "NOT WON", proof.effort, proof.modelTries, proof.gamePlays, margin, gap,
                  proof.drawSeconds, proof.seconds);
    out << line;
    if (!proof.won) out << " (" << proof.failure << ")";
    if (!proof.note.empty()) out << "; note: " << proof.note;
    out << "\n";
    // A proof can take a while, so each result is shown before the next one starts.
    out.flush();
    spent += proof.seconds;
    if (!proof.won) {
      ++lost;
      continue;
    }
    flight += proof.flightSeconds;
    if (outDir) {
      const std::filesystem::path file = *outDir / (std::to_string(n) + ".txt");
      // Made with the same options as the proof, because the script's touches are meant for that
      // window size.
      const std::string text = solver::planScript(*p.level, n, proof.plan, options);
      std::ofstream script(file);
      script << text;
      if (!script) {
        err << file.string() << ": cannot write the plan\n";
        // The script is replayed only after a good write, and a replay that does not win adds a
        // note without counting the level as lost.
        ++lost;
      } else if (!solver::scriptWins(text, *p.level, n, options)) {
        // The field runs under the home panel of a fresh launch: what moves meanwhile (a drifting
        // cloud over a waiting plane) can end the level before the first touch.
        out << "level " << n << ": note: " << file.string()
            << " does not win a fresh launch, whose first touch comes 4.4 s in (does something reach a waiting flier?)\n";
      }
    }
  }
  char sum[160];
  // Each level adds at most one to `lost`, so the unsigned subtraction cannot wrap. Proving time
  // includes levels not won while flight covers won ones only: 3 s of proving against 60 s of
  // flight prints 5.00%, and no flight prints 0.
  std::snprintf(sum, sizeof sum, "%zu of %zu levels won; %.3f s proving, %.1f s of flight (%.2f%%)\n",
                all.size() - static_cast<std::size_t>(lost), all.size(), spent, flight,
                flight > 0.0 ? 100.0 * spent / flight : 0.0);
  out << sum;
  return lost == 0 ? 0 : 1;
}

// Writes levels 1 to `count` and stops at the first that cannot be made or written, leaving the
// earlier files in place.
int generateLevels(std::uint64_t seed, int count, const std::filesystem::path& outDir, std::ostream& out,
                   std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    err << outDir.string() << ": cannot make the folder: " << ec.message() << "\n";
    return 1;
  }
  double spent = 0.0;
  for (int n = 1; n <= count; ++n) {
    const std::optional<solver::ProvenLevel> made = solver::makeProvenLevel(seed, n);
    if (!made) {
      err << "level " << n << " of seed " << seed << ": no candidate could be won\n";
      return 1;
    }
    const std::filesystem::path file = outDir / (std::to_string(n) + ".json");
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // opened again below. Binary mode keeps the line ends as made.
    std::ofstream(file, std::ios::binary) << made->text;
    if (!std::ifstream(file)) {
      err << file.string() << ": cannot write the level\n";
      return 1;
    }
    char margin[32] = "none (one flier)";
    if (made->proof.tightestMargin >= 0.0f) std::snprintf(margin, sizeof margin, "%.2f", made->proof.tightestMargin);
    char line[200];
    std::snprintf(line, sizeof line, "level %d: %zu planes, %zu pillars, %zu clouds; effort %ld, margin %s; %d %s, %.3f s",
                  n, made->level.planes.size(), made->level.pillars.size(), made->level.clouds.size(),
                  made->proof.effort, margin, made->attempts, made->attempts == 1 ? "candidate" : "candidates",
                  made->proof.seconds);
    out << line << "\n";
    spent += made->proof.seconds;
  }
  char sum[120];
  // The cast matches %llu on platforms where the 64-bit type is a plain unsigned long.
  std::snprintf(sum, sizeof sum, "%d levels of seed %llu written to %s; %.3f s proving\n", count,
                static_cast<unsigned long long>(seed), outDir.string().c_str(), spent);
  out << sum;
  return 0;
}

// Levels that are not won are still drawn and do not change the result; only an empty folder or a
// failed painting returns 1. The window size stays at the solver's default.
int curveLevels(const std::filesystem::path& dir, const std::string& file, const ChartWriter& paint, std::ostream& out,
                std::ostream& err, solver::Pace pace) {
  const std::vector<int> numbers = levelNumbersIn(dir);
  solver::SolverOptions options;
  options.pace = pace;
  if (numbers.empty()) {
    err << dir.string() << ": no level files (N.json) here\n";
    return 1;
  }
  std::vector<std::pair<int, solver::LevelProof>> proofs;
  int lost = 0;
  for (int n : numbers) {
    LevelParse p = loadLevelFile(dir, n);
    // A file that does not read keeps this default proof, which is not won, so the level still has
    // its place on the curve.
    solver::LevelProof proof;
    if (p.level) proof = solver::proveLevel(*p.level, n, options);
    lost += proof.won ? 0 : 1;
    proofs.emplace_back(n, std::move(proof));
  }
  std::string problem;
  if (!paint(solver::LevelCurve::of(proofs), file, &problem)) {
    err << problem << "\n";
    return 1;
  }
  out << file << ": " << numbers.size() << " levels drawn";
  if (lost > 0) out << ", " << lost << " of them not won (grey)";
  out << "\n";
  return 0;
}

}  // namespace sky
