/*
 * Inspects level files without opening a window. The folder checks parse each numbered file and
 * gather its faults, either as a full listing with an exit status or as one summary line.
 * showLevel boots a world straight into one level, steps it until the camera has settled, then
 * walks the level's object tree and prints each active object with its projected position.
 */
#include "content/LevelTools.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "content/LevelFile.h"
#include "content/LevelLibrary.h"
#include "content/ScreenSync.h"
#include "platform/core/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "shell/Canvas.h"

namespace sky {

int checkLevels(const std::filesystem::path& dir, std::ostream& out, std::ostream& err) {
  const std::vector<int> numbers = levelNumbersIn(dir);
  if (numbers.empty()) {
    // A folder without level files counts as a failure, so a mistyped path is not reported as
    // faultless.
    err << dir.string() << ": no level files (N.json) here\n";
    return 1;
  }
  int faults = 0;
  for (int n : numbers) {
    LevelParse p = loadLevelFile(dir, n);
    for (const auto& f : p.faults) out << f << "\n";
    faults += static_cast<int>(p.faults.size());
  }
  if (faults == 0) out << numbers.size() << " level files read without a fault\n";
  return faults == 0 ? 0 : 1;
}

std::string levelFolderFault(const std::filesystem::path& dir) {
  const std::vector<int> numbers = levelNumbersIn(dir);
  if (numbers.empty()) return dir.string() + ": no level files (N.json) here";
  std::vector<std::string> faults;
  for (int n : numbers) {
    LevelParse p = loadLevelFile(dir, n);
    faults.insert(faults.end(), p.faults.begin(), p.faults.end());
  }
  if (faults.empty()) return {};
  std::string line = faults.front();
  // With three faults the line is the first one followed by "(and 2 more: ...)"; a single fault is
  // returned as it stands.
  if (faults.size() > 1) line += " (and " + std::to_string(faults.size() - 1) + " more: `levels check` lists them)";
  return line;
}

namespace {
void collect(GameObject& o, Camera& cam, int height, nlohmann::json& list) {
  // An inactive object ends the walk here, so its children are left out too.
  if (!o.activeInHierarchy()) return;
  const Vec3 p = o.transform().position();
  const Vec2 s = cam.worldToScreenPoint(p);
  // Camera y counts up from the bottom, the listing down from the top: at height 1920 a point at y
  // 1900 is printed as 20.
  list.push_back({{"name", o.name()},
                  {"tag", o.tag()},
                  {"world", {p.x, p.y, p.z}},
                  {"window", {std::lround(s.x), std::lround(static_cast<float>(height) - s.y)}}});
  for (GameObject* c : o.children()) collect(*c, cam, height, list);
}
}  // namespace

int showLevel(int n, int width, int height, std::ostream& out, std::ostream& err) {
  WorldOptions options;
  options.seed = 1;
  World world(std::move(options));
  // Declared after the world so that it is destroyed first: its destructor still calls the world.
  Game game(world);
  if (!game.levels().level(n) || loadLevelFile(Game::assetsDir() / "levels", n).level == std::nullopt) {
    err << "level " << n << " has no good level file in " << (Game::assetsDir() / "levels").string() << "\n";
    return 1;
  }
  world.events().setScreenSize(width, height);
  world.settings().setInt("LoadLevel", n);
  world.settings().setInt("isStart", 1);
  game.bootIntoLevel();
  ScreenSync::apply(world);
  world.step(0.0f);  // start steps: the tall-screen camera
  world.step(0.0f);  // the zero-length camera tween lands
  Camera* cam = Camera::main(world);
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

}  // namespace sky
