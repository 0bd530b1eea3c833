// Proves the levels of a folder on a worker thread while the game runs (`--autoplay`): the
// level the game asks for first, then the rest in order. The solver's worlds are its own, so
// the game beside it is never touched.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "solver/Plan.h"
#include "solver/Solver.h"

namespace sky::solver {

class BackgroundProver {
 public:
  // `done` hears one line when every level is proven, or when it stops before (from the
  // worker thread).
  BackgroundProver(std::filesystem::path dir, SolverOptions options,
                   std::function<void(const std::string&)> done = {});
  // Stops after the level under way.
  ~BackgroundProver();
  BackgroundProver(const BackgroundProver&) = delete;
  BackgroundProver& operator=(const BackgroundProver&) = delete;

  // Starts the worker thread (once); asking for a level starts it too. The window starts it
  // with its first frame, so the start itself competes with nothing.
  void start();

  // The winning plan of level file `level`; none when it is not proven (yet, or at all).
  std::optional<Plan> plan(int level) const;
  // Level file `level` is still to be proven: it is proven next.
  bool pending(int level);
  // Proves level file `level` next and blocks until it is proven (a headless run, which has
  // no real time to show anything meanwhile, waits for it and so plays the same every time),
  // or until `stop` says the program is to stop.
  void waitFor(int level, const std::function<bool()>& stop = {});

 private:
  void run();

  const std::filesystem::path dir_;
  const SolverOptions options_;
  std::function<void(const std::string&)> done_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::set<int> toProve_;            // level files not proven yet
  std::optional<int> wanted_;        // asked for by the game: proven next
  std::map<int, Plan> plans_;        // the levels won, by file number
  bool stopping_ = false;
  std::once_flag started_;
  std::thread worker_;
};

}  // namespace sky::solver
