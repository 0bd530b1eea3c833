// From starting the program to its first frame on screen, as a returning player launching it
// waits: a new process each time (loading its libraries, opening its stores, fonts and
// window), against a bare window process that only clears and presents once. Each child
// says "first frame on screen" on stderr; the time stops when that line arrives.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The children draw offscreen when there is no display, as the other drawing benchmarks do.
std::vector<std::string> childEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    env.emplace_back("SDL_VIDEODRIVER=offscreen");
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

// Starts `args`, waits for its first-frame line; false if it ended before saying it.
bool startAndWaitForFirstFrame(std::vector<std::string> args, std::vector<std::string>& env, pid_t& child,
                               int& input) {
  child = 0;
  input = -1;
  int err[2], in[2];
  if (pipe(err) != 0) return false;
  if (pipe(in) != 0) {
    close(err[0]);
    close(err[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  auto argv = pointers(args);
  auto envp = pointers(env);
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(err[1]);
  close(in[0]);
  input = in[1];
  if (spawned != 0) {
    child = 0;
    close(err[0]);
    return false;
  }
  std::string seen;
  char buffer[4096];
  bool found = false;
  for (ssize_t n; !found && (n = read(err[0], buffer, sizeof buffer)) > 0;) {
    seen.append(buffer, static_cast<std::size_t>(n));
    found = seen.find("first frame on screen") != std::string::npos;
  }
  close(err[0]);  // the child's later lines go nowhere
  return found;
}

void stop(pid_t child, int input) {
  if (input >= 0) close(input);
  if (child <= 0) return;  // never started: kill(0) would signal this whole process group
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
}

// range(0): 0 the bare window, 1 the game, 2 the game with --autoplay (its levels proven on a
// worker thread beside the first frames), 3 the bare window 4x multisampled as the game's is.
void BM_ProgramStartToFirstFrame(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("skylanes-start-" + std::to_string(getpid()));
  std::vector<std::string> args{SKYLANES_BARE_WINDOW};
  if (state.range(0) >= 1) args = {SKYLANES_PROGRAM, "--data-dir", data.string()};
  if (state.range(0) == 2) args.emplace_back("--autoplay");
  if (state.range(0) == 3) args = {SKYLANES_BARE_WINDOW, "--samples", "4"};
  std::vector<std::string> env = childEnvironment();
  // One start before timing: a returning player's stores and kept shader programs exist.
  {
    pid_t child = 0;
    int input = -1;
    const bool ok = startAndWaitForFirstFrame(args, env, child, input);
    stop(child, input);
    if (!ok) {
      state.SkipWithError("the program ended before its first frame");
      return;
    }
  }
  for (auto _ : state) {
    pid_t child = 0;
    int input = -1;
    const bool ok = startAndWaitForFirstFrame(args, env, child, input);
    state.PauseTiming();  // closing is not part of starting
    stop(child, input);
    if (!ok) {
      state.SkipWithError("the program ended before its first frame");
      break;
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ProgramStartToFirstFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->ArgName("game")->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs `args` to its end, its output thrown away; false unless it exits with 0. `peakKiB`
// gets its peak resident memory, the whole process's; `cpuMs` the CPU time it used.
bool runToExit(std::vector<std::string> args, std::vector<std::string>& env, long* peakKiB = nullptr,
               double* cpuMs = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  auto argv = pointers(args);
  auto envp = pointers(env);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (peakKiB) *peakKiB = usage.ru_maxrss;
  if (cpuMs)
    *cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
             static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A headless run, from spawning to its exit: range(0) 0 is the bare process (the game's
// libraries loaded, its stores opened); 1 the game run to a few frames into the level scene
// (which comes after two seconds of game time, stepped as fast as the machine goes); 2 the
// game started and stopped at once. One untimed run first: the stores exist, as a
// returning player's do.
void BM_HeadlessStart(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("skylanes-headless-" + std::to_string(getpid()));
  std::vector<std::string> args;
  switch (state.range(0)) {
    case 0: args = {SKYLANES_BARE_HEADLESS, data.string()}; break;
    case 1: args = {SKYLANES_PROGRAM, "--headless", "--seconds", "2.1", "--data-dir", data.string()}; break;
    default: args = {SKYLANES_PROGRAM, "--headless", "--seconds", "0", "--data-dir", data.string()}; break;
  }
  std::vector<std::string> env = childEnvironment();
  if (!runToExit(args, env)) {
    state.SkipWithError("the program failed");
    return;
  }
  for (auto _ : state)
    if (!runToExit(args, env)) {
      state.SkipWithError("the program failed");
      break;
    }
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessStart)->Arg(0)->Arg(1)->Arg(2)->ArgName("game")->Unit(benchmark::kMillisecond)->UseRealTime();

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The same two processes as BM_HeadlessStart (the bare one, and the game to the level scene),
// taken in turns within each iteration, the first of the pair alternating, so that a change
// of the machine's load meets both alike. Counters: the medians of each, in real and CPU
// time (ms), and the game's over the bare process's.
void BM_HeadlessStartRatio(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("skylanes-ratio-" + std::to_string(getpid()));
  const std::vector<std::string> bare = {SKYLANES_BARE_HEADLESS, data.string()};
  const std::vector<std::string> game = {SKYLANES_PROGRAM, "--headless", "--seconds", "2.1", "--data-dir", data.string()};
  std::vector<std::string> env = childEnvironment();
  if (!runToExit(game, env) || !runToExit(bare, env)) {
    state.SkipWithError("the program failed");
    return;
  }
  std::vector<double> bareReal, gameReal, bareCpu, gameCpu;
  bool gameFirst = false;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool isGame = (turn == 0) == gameFirst;
      double cpu = 0.0;
      const auto started = std::chrono::steady_clock::now();
      if (!runToExit(isGame ? game : bare, env, nullptr, &cpu)) {
        state.SkipWithError("the program failed");
        std::filesystem::remove_all(data);
        return;
      }
      const double real = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      (isGame ? gameReal : bareReal).push_back(real);
      (isGame ? gameCpu : bareCpu).push_back(cpu);
    }
    gameFirst = !gameFirst;
  }
  state.counters["bare_real_ms"] = median(bareReal);
  state.counters["game_real_ms"] = median(gameReal);
  state.counters["real_ratio"] = median(gameReal) / median(bareReal);
  state.counters["bare_cpu_ms"] = median(bareCpu);
  state.counters["game_cpu_ms"] = median(gameCpu);
  state.counters["cpu_ratio"] = median(gameCpu) / median(bareCpu);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessStartRatio)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace {

// Peak memory (whole-process peak resident set) of the windowed game on level 1 against the
// bare window process, on the display there is (Xvfb when run under xvfb-run) or SDL's
// offscreen driver. range(0) 0: the bare window, cleared and presented once, then closed;
// 1: the game for four seconds (the level scene from the third); the counter is in MiB.
void BM_PeakMemory(benchmark::State& state) {
  const bool game = state.range(0) == 1;
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("skylanes-memory-" + std::to_string(getpid()));
  std::vector<std::string> env = childEnvironment();
  env.emplace_back("SDL_AUDIODRIVER=dummy");
  long peak = 0;
  for (auto _ : state) {
    long kib = 0;
    bool ok = false;
    if (game) {
      ok = runToExit({SKYLANES_PROGRAM, "--data-dir", data.string(), "--seconds", "4"}, env, &kib);
    } else {
      pid_t child = 0;
      int input = -1;
      ok = startAndWaitForFirstFrame({SKYLANES_BARE_WINDOW}, env, child, input);
      close(input);  // the bare window exits when its input ends
      int status = 0;
      rusage usage{};
      if (child > 0) wait4(child, &status, 0, &usage);
      kib = usage.ru_maxrss;
    }
    if (!ok) {
      state.SkipWithError("the program failed");
      break;
    }
    peak = std::max(peak, kib);
  }
  state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_PeakMemory)->Arg(0)->Arg(1)->ArgName("game")->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
