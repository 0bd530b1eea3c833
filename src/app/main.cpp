// The Skylanes program: the game in a window, or headless for tests and
// touch scripts, and the level tools.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "app/CommandLine.h"
#include "app/Interrupt.h"
#include "backends/headless/HeadlessRunner.h"
#include "backends/sdl/Host.h"
#include "backends/sdl/SdlWindow.h"
#include "backends/sdl/WindowOptions.h"
#include "backends/sdl/WindowedRunner.h"
#include "backends/sdl/audio/SdlMixerAudio.h"
#include "backends/sdl/gl/GlRenderer.h"
#include "backends/sdl/pictures/ChartPainter.h"
#include "backends/sdl/pictures/PictureLibrary.h"
#include "backends/sdl/text/TextRasterizer.h"
#include "engine/adnet/AdNetwork.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/World.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/Device.h"
#include "engine/device/Log.h"
#include "engine/device/Random.h"
#include "engine/device/RunningClock.h"
#include "engine/device/SystemClock.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/input/TouchScript.h"
#include "engine/store/DataDir.h"
#include "engine/store/DataDirLock.h"
#include "engine/store/Stores.h"
#include "engine/text/Localisation.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfacePrefetch.h"
#include "engine/ui/InterfaceReport.h"
#include "engine/world/MakeServices.h"
#include "engine/world/TouchRecorder.h"
#include "game/levels/LevelFile.h"
#include "game/look/Icons.h"
#include "game/look/SkinLook.h"
#include "game/look/SoundBank.h"
#include "game/play/Canvas.h"
#include "game/play/WindowTitle.h"
#include "game/scenes/Game.h"
#include "game/scenes/Replay.h"
#include "game/scenes/RunOptions.h"
#include "game/state/Counts.h"
#include "game/state/StoredKeys.h"
#include "solver/BackgroundProver.h"
#include "solver/EndlessProver.h"
#include "solver/Solver.h"
#include "tools/Autoplay.h"
#include "tools/LevelTools.h"

// Sanitizer builds only: Mesa's GL driver, fontconfig and SDL keep caches for the life of
// the process, which the leak checker would report as leaks at exit.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

struct Options {
  bool headless = false;
  double seconds = -1.0;  // unset: 5 s past a script's end headless, until closed in a window
  float fps = 60.0f;
  std::optional<std::string> dataDir;
  sky::DataFolders folders;  // where this run's files go (claimFolders)
  bool folderLocked = false;  // only a program holding the data folder's lock writes its stores
  std::optional<std::uint64_t> seed;
  std::string size = "540x1080";
  bool fullscreen = false;
  std::string screenshot;
  std::string script;
  std::string record;  // --record FILE: the run's finger, saved as a touch script at its end
  bool sizeGiven = false, adFillGiven = false;  // on the command line, over a recording's headers
  int level = 0;
  std::optional<int> coins;
  std::optional<int> keys;
  std::string now;  // "YYYY-MM-DD HH:MM:SS": the game's clock starts there
  std::string language;  // --language: stored as the interface's language before the game starts
  bool offline = false;
  float adFill = 1.0f;
  std::string levels;  // --levels DIR: its level files instead of the shipped ones
  bool autoplay = false;  // --autoplay: the game plays itself until a touch
  std::shared_ptr<sky::solver::BackgroundProver> autoplayPlans;  // proving the levels beside the game
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// "LevelNum" and "LoadLevel" as if n - 1 levels had been passed (as a skip would write them).
void startAtLevel(sky::World& world, int n) {
  sky::keys::write(world.settings(), sky::keys::LevelNum, n - 1);
  sky::keys::write(world.settings(), sky::keys::LoadLevel, n);
}

// ---- Data folders and the lock: one program per data folder ----
// Where this run's files go, each folder made (private), and the data folder locked for the
// program's life. False, with one line on stderr, when another program has it. A lock that
// cannot be held at all (its name taken by a folder or a link, no lock file can be made) costs
// the run its saving: the stores are read but not written, said on stderr, in the log and on
// screen, so two such programs can never overwrite each other's progress.
bool claimFolders(Options& o, std::unique_ptr<sky::DataDirLock>& lock) {
  o.folders = sky::resolveDataFolders(o.dataDir ? std::optional<std::filesystem::path>(*o.dataDir) : std::nullopt);
  std::string problem;
  // A folder that cannot be made is reported by the log and the stores, which then run without it.
  for (const std::filesystem::path& dir : {o.folders.data, o.folders.cache, o.folders.state})
    sky::prepareDataDir(dir, problem);
  bool inUse = false;
  problem.clear();
  lock = sky::DataDirLock::acquire(o.folders.data, problem, inUse);
  o.folderLocked = lock != nullptr;
  if (lock || !inUse) {
    if (!lock) std::cerr << problem << "; progress will not be saved this run\n";
    return true;
  }
  std::cerr << problem << "\n";
  return false;
}

// Stopped by Ctrl+C (or SIGTERM): 128 + the signal's number, as a shell expects.
int exitStatus(int status) {
  const int signal = sky::interruptSignal();
  return signal ? 128 + signal : status;
}
// ---- end data folders ----

// The window's icon: the first plane.
constexpr const char* kWindowIcon = "planeImage/skin_1";

// What the game is made of before its first frame: the log, the stores, the world with the
// start-up scene booted, the touch script's finger; the clips are made after the first frame.
struct Session {
  std::filesystem::path dataDir;
  std::unique_ptr<sky::solver::EndlessProver> endless;  // endless runs' levels; outlives the game
  std::unique_ptr<sky::SdlMixerAudio> sound;  // windowed only; its device opens later
  std::unique_ptr<sky::World> world;
  std::unique_ptr<sky::TouchRecorder> recorder;  // --record, and F9 in the window
  std::unique_ptr<sky::Game> game;
  std::unique_ptr<sky::PictureLibrary> pictures;  // windowed only
  std::unique_ptr<sky::TextRasterizer> text;      // windowed only
  sky::ScriptedPointer scripted;
  double scriptEnd = 0.0;
  std::future<void> sounds;
  ~Session() {
    if (world && recorder) world->removeSystem(*recorder);
  }
};

// `script` has been read already (its faults are the user's to mend before anything starts);
// `replay` is what its headers set up.
std::unique_ptr<Session> makeSession(const Options& o, int width, int height, const sky::TouchScript* script,
                                     const sky::ReplaySetup& replay) {
  auto session = std::make_unique<Session>();
  Session& s = *session;
  s.dataDir = o.folders.data;  // made and locked by claimFolders
  auto log = sky::Log::create(o.folders.state);
  sky::Log& logRef = *log;
  // A folder that is a link (perhaps into another user's folder) is used, and said so once.
  std::vector<std::filesystem::path> noted;
  for (const std::filesystem::path& dir : {o.folders.data, o.folders.cache, o.folders.state})
    if (std::find(noted.begin(), noted.end(), dir) == noted.end()) {
      noted.push_back(dir);
      if (const std::string note = sky::linkedFolderNote(dir); !note.empty()) log->warn("skylanes: {}", note);
    }
  if (!o.headless)
    s.sound = std::make_unique<sky::SdlMixerAudio>([&logRef](const std::string& m) { logRef.info(m); },
                                                   [&logRef](const std::string& m) { logRef.debug(m); });
  // The clock starts at --now, else where the replayed recording's started; a recorded run
  // starts at the real time. A recorded or replayed run's clock keeps the run's own time, so
  // the replay writes the same date-times (the daily reward's) as the run it replays.
  const bool recordingOrReplaying = !o.record.empty() || replay.now.has_value();
  std::optional<sky::TimePoint> start;
  if (!o.now.empty())
    start = *sky::parseDateTime(o.now);
  else if (replay.now)
    start = *replay.now;
  else if (!o.record.empty())
    start = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  sky::RunningClock* clock = nullptr;
  std::unique_ptr<sky::Clock> setClock;
  if (start) {
    auto set = std::make_unique<sky::RunningClock>(*start);
    clock = set.get();
    setClock = std::move(set);
  }
  // The world's services, made in their order (it takes them down in the reverse): the log,
  // the stores on the data folder, the clock, random numbers from --seed, the device, the
  // sound back end (silent headless), the interface texts; then the ad network and the frame's.
  sky::Services sv;
  sv.log = std::move(log);
  sv.stores = sky::Stores::open(s.dataDir, *sv.log, o.folderLocked);
  if (!o.headless) sky::host::keepStores(*sv.stores);  // the page copies each write to IndexedDB
  sv.clock = setClock ? std::move(setClock) : std::make_unique<sky::SystemClock>();
  sv.random = std::make_unique<sky::Random>(o.seed ? *o.seed : sky::Random::freshSeed());
  sv.device = std::make_unique<sky::Device>();
  if (!s.sound) sv.silentAudio = std::make_unique<sky::HeadlessAudio>();
  sv.audio = std::make_unique<sky::AudioDevice>(s.sound ? *s.sound : *sv.silentAudio);
  logRef.info("skylanes: levels and texts from {}", sky::Game::assetsDir().string());
  sv.localisation = std::make_unique<sky::Localisation>(sky::Game::assetsDir() / "i18n",
                                                        [&logRef](const std::string& m) { logRef.warn(m); });
  sky::addFrameServices(sv);
  s.world = std::make_unique<sky::World>(std::move(sv));
  sky::World& world = *s.world;
  // Headless, the clock keeps the run's own time, as fast as the run goes.
  if (clock && (o.headless || recordingOrReplaying)) clock->runBy([&world] { return world.time().unscaledTime(); });
  world.events().setScreenSize(width, height);
  if (o.offline) world.device().setReachability(sky::Device::Reachability::NotReachable);
  world.adNetwork().settings().fill = o.adFill;
  s.game = std::make_unique<sky::Game>(world, o.levels.empty() ? sky::Game::assetsDir() / "levels"
                                                                : std::filesystem::path(o.levels));
  // Endless runs' levels are proven on a worker thread; headless, a run waits for each.
  s.endless = std::make_unique<sky::solver::EndlessProver>(o.headless);
  s.game->setEndlessSource(s.endless.get());
  if (const auto kept = sky::textsAReplayKeeps(world, replay); !kept.empty())
    world.log().warn("replay: this data folder holds {} which the recording did not; a fresh --data-dir replays exactly",
                     fmt::join(kept, ", "));
  sky::applyReplaySetup(world, replay);
  if (o.level > 0) startAtLevel(world, o.level);
  if (o.coins) sky::keys::write(world.settings(), sky::keys::AllCoin, *o.coins);
  if (o.keys) sky::keys::write(world.settings(), sky::keys::AllKey, *o.keys);
  if (!o.language.empty())
    sky::keys::write(world.settings(), sky::keys::CurrentLanguage, sky::cli::languageIndex(o.language));
  // The window keeps the latest attempt for F9; --record keeps the whole run.
  if (!o.record.empty() || !o.headless) {
    const sky::AdSettings ads{o.adFill, o.offline};
    s.recorder = std::make_unique<sky::TouchRecorder>(
        world.pointer(), [&world] { return world.events().screenSize().y; }, !o.record.empty());
    world.addSystem(*s.recorder);  // after the pointer, which the world added first
    s.recorder->setRunHeader(sky::runHeader(world, width, height, ads, replay.atLevel));
    s.recorder->onAttemptStart([ads, &world] { return sky::attemptHeader(world, ads); });
  }
  // Clips are made when first heard; the window keeps them in the cache folder between runs.
  if (!o.headless) sky::ClipSynth::setCacheFolder(o.folders.cache / "sounds");

  if (script) {
    script->feed(s.scripted);
    s.scriptEnd = s.scripted.endTime();
    world.pointer().setSource(&s.scripted);
  }
  if (replay.atLevel)
    s.game->bootIntoLevel();  // an attempt saved from a level start
  else
    s.game->boot();
  if (!o.headless) {
    // The plane pictures are painted from the game's own table of skin looks, the one the
    // planes in the field and the shop's preview are built from.
    s.pictures = std::make_unique<sky::PictureLibrary>(sky::skinLooks(), sky::gameIcons(),
                                                       [&world](const std::string& m) { world.log().warn(m); });
    s.text = std::make_unique<sky::TextRasterizer>([&world](const std::string& m) { world.log().warn(m); });
    sky::prefetchInterface(world, s.pictures.get(), s.text.get());  // the start-up screen's pictures and labels
    s.pictures->picture(kWindowIcon);  // painted here, while the window opens, not after it
    // Native sizes are known before a picture is first drawn (the daily reward's skin faces
    // take theirs the moment a card turns).
    for (const std::string& name : s.pictures->names()) {
      const auto [w, h] = s.pictures->nativeSize(name);
      world.events().pictureSizes().set(name, {static_cast<float>(w), static_cast<float>(h)});
    }
  }
  return session;
}

// The run's last line: how far the stored progress got, the same in the window and headless.
void logWhereItStopped(sky::World& world) {
  sky::SettingsStore& store = world.settings();
  world.log().info("skylanes: stopped after {} frames; LevelNum {}, LoadLevel {}, AllCoin {}, AllKey {}",
                   world.time().frameCount(), sky::keys::read(store, sky::keys::LevelNum),
                   sky::keys::read(store, sky::keys::LoadLevel), sky::keys::read(store, sky::keys::AllCoin),
                   sky::keys::read(store, sky::keys::AllKey));
  std::string stored;
  for (const std::string& line : sky::storedValues(world)) stored += (stored.empty() ? "" : "; ") + line;
  world.log().info("skylanes: stored values at the end: {}", stored);
}

// With no player to close them, adverts close themselves once their countdown is over.
void closeAdvertsUnattended(sky::World& world) {
  world.adNetwork().settings().viewerClosesAfter = world.adNetwork().settings().advertSeconds + 0.5f;
}

// --record: the whole run as a touch script. A file that cannot be written costs one log line.
void saveRecording(const Options& o, Session& s) {
  if (o.record.empty() || !s.recorder) return;
  std::string problem;
  if (sky::TouchRecorder::save(o.record, s.recorder->runText(), problem))
    s.world->log().info("skylanes: recording saved to {}", o.record);
  else
    s.world->log().warn("skylanes: {}", problem);
}

// --autoplay: a plan for every level of the folder, proven by the solver on the real game on
// a worker thread, the level on screen first (the solver's games are worlds of their own,
// apart from the player's). Headless it starts now; the window starts it with its first frame.
void proveForAutoplay(Options& o, int width, int height) {
  if (!o.autoplay) return;
  const std::filesystem::path dir = o.levels.empty() ? sky::Game::assetsDir() / "levels" : std::filesystem::path(o.levels);
  sky::solver::SolverOptions options;
  options.width = width;
  options.height = height;
  o.autoplayPlans = std::make_shared<sky::solver::BackgroundProver>(
      dir, options, [](const std::string& line) { std::cerr << line + "\n"; });
  if (o.headless) o.autoplayPlans->start();
}

// In the window the first level shows while its plan is proven; headless, where nothing is
// shown, the run waits for each plan, so it plays the same every time.
std::unique_ptr<sky::Autoplay> startAutoplay(const Options& o, sky::World& world) {
  if (!o.autoplay) return nullptr;
  const std::shared_ptr<sky::solver::BackgroundProver> plans = o.autoplayPlans;
  sky::Autoplay::PlanPending pending;
  if (o.headless)
    pending = [plans](int level) {
      plans->waitFor(level, [] { return sky::interruptSignal() != 0; });
      return false;
    };
  else
    pending = [plans](int level) { return plans->pending(level); };
  return std::make_unique<sky::Autoplay>(world, [plans](int level) { return plans->plan(level); }, std::move(pending));
}

int runHeadless(const Options& o, Session& s) {
  sky::World& world = *s.world;
  closeAdvertsUnattended(world);
  const std::unique_ptr<sky::Autoplay> demo = startAutoplay(o, world);
  const double seconds = o.seconds >= 0.0 ? o.seconds : 5.0;
  world.log().info("skylanes: headless, {} s after {} s of touch script, at {} frames a second", seconds,
                   s.scriptEnd, o.fps);
  sky::HeadlessRunner(world, o.fps).runSeconds(s.scriptEnd + seconds, [] { return sky::interruptSignal() != 0; });
  saveRecording(o, s);
  logWhereItStopped(world);
  return exitStatus(0);
}

// The touch script of --script, if any; false (with its fault on stderr) when it is refused.
// A recording's headers set the window size, seed and ad settings that the command line
// leaves unset (a different one given there is used, with a warning), and `replay`.
bool loadScript(Options& o, int& width, int& height, std::optional<sky::TouchScript>& script,
                sky::ReplaySetup& replay) {
  if (o.script.empty()) return true;
  std::string text, problem;
  if (!sky::TouchScript::read(o.script, text, &problem)) {
    std::cerr << "touch script '" << o.script << "' " << problem << "\n";
    return false;
  }
  if (const std::string fault = sky::readReplaySetup(sky::TouchScript::headersOf(text), replay); !fault.empty()) {
    std::cerr << "'" << o.script << "': " << fault << "\n";
    return false;
  }
  if (replay.width && replay.height) {
    if (!o.sizeGiven) {
      width = *replay.width;
      height = *replay.height;
    } else if (*replay.width != width || *replay.height != height) {
      std::cerr << "skylanes: the recording was made at " << *replay.width << "x" << *replay.height
                << "; played at " << width << "x" << height << " it may go otherwise\n";
    }
  }
  if (replay.seed) {
    if (!o.seed)
      o.seed = replay.seed;
    else if (*o.seed != *replay.seed)
      std::cerr << "skylanes: the recording was made with --seed " << *replay.seed << "; it may go otherwise\n";
  }
  if (replay.adFill && !o.adFillGiven) o.adFill = *replay.adFill;
  if (replay.offline) o.offline = true;
  script = sky::TouchScript::parse(text, static_cast<float>(height));
  if (script->ok()) return true;
  std::cerr << "'" << o.script << "': " << script->error() << "\n";
  return false;
}

// `ui show`: a headless run up to `at` seconds, then what the interface shows, as JSON.
int showInterface(Options o, double at, int width, int height, std::unique_ptr<sky::DataDirLock>& lock) {
  std::optional<sky::TouchScript> script;
  sky::ReplaySetup replay;
  if (!loadScript(o, width, height, script, replay)) return 2;
  if (!claimFolders(o, lock)) return 1;
  const std::unique_ptr<Session> s = makeSession(o, width, height, script ? &*script : nullptr, replay);
  sky::World& world = *s->world;
  closeAdvertsUnattended(world);
  const bool ran = sky::HeadlessRunner(world, o.fps).runSeconds(at, [] { return sky::interruptSignal() != 0; });
  saveRecording(o, *s);  // --record: the finger up to --at, as a headless run saves it
  if (!ran) return exitStatus(0);
  std::cout << sky::reportInterface(world).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  return 0;
}

int runGame(Options& o, int width, int height, std::unique_ptr<sky::DataDirLock>& lock) {
  std::optional<sky::TouchScript> script;
  sky::ReplaySetup replay;
  if (!loadScript(o, width, height, script, replay)) return 2;
  proveForAutoplay(o, width, height);
  const sky::TouchScript* finger = script ? &*script : nullptr;
  if (!o.headless && !sky::host::hasScreen()) {
    std::cerr << "skylanes: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "run with --headless, or under xvfb-run\n";
    return 1;
  }
  if (!claimFolders(o, lock)) return 1;
  if (o.headless) return runHeadless(o, *makeSession(o, width, height, finger, replay));

  // Opening the window takes about a tenth of a second on the main thread (SDL wants it
  // there); the game is made on a second thread meanwhile, where the host allows it.
  auto making = std::async(sky::host::makesGameBesideWindow() ? std::launch::async : std::launch::deferred,
                           [&o, width, height, finger, &replay] { return makeSession(o, width, height, finger, replay); });
  sky::WindowOptions w;
  w.width = width;
  w.height = height;
  // Every panel fits any window; at 360 x 480 its smallest labels are still about ten pixels
  // tall (the interface shrinks to a quarter of its 1080 x 1920 reference at most).
  w.minimumWidth = 360;
  w.minimumHeight = 480;
  w.fullscreen = o.fullscreen;
  std::string windowError;
  std::unique_ptr<sky::SdlWindow> window = sky::openWindow(w, windowError);
  const std::unique_ptr<Session> session = making.get();
  if (!window) {
    std::cerr << windowError << "\n";
    return 1;
  }
  sky::World& world = *session->world;
  world.makeCurrent();  // made on the other thread: this one reads its fields from now on
  world.adNetwork().settings().viewerClosesAfter = -1.0f;  // the player closes adverts
  w.seconds = o.seconds > 0.0 ? o.seconds : (o.screenshot.empty() ? 0.0 : 3.0);
  if (!o.script.empty() && o.seconds < 0.0) w.seconds = session->scriptEnd + 5.0;
  w.screenshotFile = o.screenshot;
  w.screenshotFolder = o.folders.screenshots.string();
  w.programFolder = (o.folders.cache / "shaders").string();
  // ---- Desktop: pause when put away, Ctrl+C, the window's title and icon ----
  w.onPause = [&session](bool paused) {
    if (session->sound) session->sound->suspend(paused);
  };
  w.stopRequested = [] { return sky::interruptSignal() != 0; };
  w.titleNow = [&session] { return sky::windowTitle(*session->world); };
  w.icon = [&session]() -> const sky::Bitmap* {
    return session->pictures ? session->pictures->picture(kWindowIcon) : nullptr;
  };
  // ---- end desktop ----
  w.device = &world.device();
  w.pictures = session->pictures.get();
  w.text = session->text.get();
  w.keepPointerSource = !o.script.empty();
  const std::unique_ptr<sky::Autoplay> demo = startAutoplay(o, world);
  if (demo) {
    w.keepPointerSource = true;
    w.onPress = [&demo](sky::PointerSource& player) { demo->handOver(player); };
  }
  w.log = [&world](const std::string& line) { world.log().info(line); };
  sky::host::publishInterface([&world] {
    return sky::reportInterface(world).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  });
  // Textures of every picture are made ahead, one a frame, as the prefetch below makes them.
  w.onRendererReady = [&session](sky::GlRenderer& renderer) {
    if (session->pictures) renderer.warmPictures(session->pictures->names());
  };
  w.onFirstFrame = [&world, &o, &session] {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - o.started);
    world.log().info("skylanes: first frame on screen after {} ms", ms.count());
    if (o.autoplayPlans) o.autoplayPlans->start();  // the levels are proven while the start-up scene shows
    // Finding the sound device waited until the window showed something. With a mixer open,
    // the clips are read from their kept files, or made, before the level scene plays them.
    if (session->sound->open()) session->sounds = std::async(std::launch::async, [] { sky::SoundBank::synth().prepareShared(); });
    // The pictures of screens not yet shown (the shop's eighteen skins) are made meanwhile.
    if (session->pictures) session->pictures->prefetchInBackground(session->pictures->names());
  };
  w.onEscape = [&world] {  // closes an open menu panel; with none open, Esc quits
    sky::GameObject* canvas = world.find("Canvas");
    if (!canvas) return false;
    if (sky::GameObject* shop = canvas->findChild("SkinPanel/Plane"); shop && shop->activeSelf() && sky::Canvas::canvasInhere) {
      sky::Canvas::canvasInhere->CloseShop();
      return true;
    }
    // The daily reward closes only by taking its prizes; Esc then does nothing.
    if (sky::GameObject* daily = canvas->findChild("DailyPanel/DailyLotteryPanel"); daily && daily->activeSelf())
      return true;
    for (const char* name : {"SettingPanel", "MissionPanel"})
      if (sky::GameObject* panel = canvas->findChild(name); panel && panel->activeSelf()) {
        panel->setActive(false);
        return true;
      }
    return false;
  };
  w.onSaveReplay = [&session] {  // F9
    if (!session->recorder) return;
    if (const auto saved = sky::saveAttempt(*session->recorder, session->dataDir, session->world->log()))
      sky::host::offerFile(*saved);
  };
  const sky::WindowedResult r = sky::runWindowed(world, *window, w);
  if (!r.error.empty()) std::cerr << r.error << "\n";
  saveRecording(o, *session);
  logWhereItStopped(world);
  return exitStatus(r.exitCode);
}

}  // namespace

int main(int argc, char** argv) {
  // Everything the game writes (stores, log, screenshots, shader cache) is the player's alone.
  umask(077);
  sky::catchInterrupts();  // Ctrl+C ends a run at a frame's end, stores closed, status 130
  CLI::App app{"Skylanes: draw a path from each plane to its landing strip, then watch them fly."};
  app.set_version_flag("--version", "skylanes " SKYLANES_VERSION);
  app.require_subcommand(0, 1);
  Options o;
  // Every option's name, help and check come from one table (game/scenes/RunOptions), which a
  // recording's headers are checked by too.
  using sky::cli::add;
  using sky::cli::addFlag;
  addFlag(app, o.headless, "--headless");
  add(app, o.seconds, "--seconds");
  add(app, o.fps, "--fps");
  add(app, o.dataDir, "--data-dir");
  add(app, o.seed, "--seed");
  add(app, o.size, "--size");
  addFlag(app, o.fullscreen, "--fullscreen");
  add(app, o.screenshot, "--screenshot");
  add(app, o.script, "--script");
  add(app, o.record, "--record");
  add(app, o.level, "--level");
  add(app, o.coins, "--coins");
  add(app, o.keys, "--keys");
  add(app, o.now, "--now");
  add(app, o.language, "--language")->check(sky::cli::language());
  addFlag(app, o.offline, "--offline");
  add(app, o.adFill, "--ad-fill");
  addFlag(app, o.autoplay, "--autoplay");
  add(app, o.levels, "--levels");

  CLI::App* levels = sky::cli::addCommand(app, "levels");
  levels->require_subcommand(1);
  std::string checkDir = (sky::Game::assetsDir() / "levels").string();
  CLI::App* check = sky::cli::addCommand(*levels, "levels check");
  add(*check, checkDir, "dir", "levels check");
  int showN = 1;
  std::string showSize = "540x1080";
  CLI::App* show = sky::cli::addCommand(*levels, "levels show");
  add(*show, showN, "level", "levels show")->required();
  add(*show, showSize, "--size", "levels show");
  std::vector<int> proveNumbers;
  std::string proveDir = checkDir;
  std::optional<std::string> proveOut;
  CLI::App* prove = sky::cli::addCommand(*levels, "levels prove");
  add(*prove, proveNumbers, "level", "levels prove");
  add(*prove, proveDir, "--dir", "levels prove");
  add(*prove, proveOut, "--out", "levels prove");
  std::string proveSize = "540x1080";
  add(*prove, proveSize, "--size", "levels prove");
  const auto paceOf = [](const std::string& word) {
    return word == "human" ? sky::solver::Pace::Human : sky::solver::Pace::Machine;
  };
  std::string provePace = "machine";
  add(*prove, provePace, "--pace", "levels prove");
  std::string curveFile;
  std::string curveDir = checkDir;
  CLI::App* curve = sky::cli::addCommand(*levels, "levels curve");
  add(*curve, curveFile, "file", "levels curve")->required();
  add(*curve, curveDir, "--dir", "levels curve");
  std::string curvePace = "human";
  add(*curve, curvePace, "--pace", "levels curve");

  std::uint64_t generateSeed = 1;
  int generateCount = 1;
  std::string generateOut;
  CLI::App* generate = sky::cli::addCommand(*levels, "levels generate");
  add(*generate, generateSeed, "--seed", "levels generate")->required();
  add(*generate, generateCount, "--count", "levels generate")->required();
  add(*generate, generateOut, "--out", "levels generate")->required();

  // The options of a headless run (--script, --size, --level, --coins, --keys, ...) are the program's
  // own: `ui` and the `show` made below it (which inherits this) pass them through to it.
  CLI::App* ui = sky::cli::addCommand(app, "ui");
  ui->require_subcommand(1);
  ui->fallthrough();
  double showAt = 3.0;
  CLI::App* uiShow = sky::cli::addCommand(*ui, "ui show");
  add(*uiShow, showAt, "--at", "ui show");

  if (const int status = sky::cli::parse(app, argc, argv); status >= 0) return status;
  o.sizeGiven = app.count("--size") > 0;
  o.adFillGiven = app.count("--ad-fill") > 0;

  const sky::StopRequested stopRequested = [] { return sky::interruptSignal() != 0; };
  if (*check) return exitStatus(sky::checkLevels(checkDir, std::cout, std::cerr, stopRequested));
  if (*generate) return sky::generateLevels(generateSeed, generateCount, generateOut, std::cout, std::cerr);
  if (*curve)
    return sky::curveLevels(curveDir, curveFile, &sky::ChartPainter::writePng, std::cout, std::cerr, paceOf(curvePace));
  if (*prove) {
    int w = 0, h = 0;
    sky::readWindowSize(proveSize, w, h);  // checked when the command line was read
    return sky::proveLevels(proveNumbers, proveDir, proveOut ? std::optional<std::filesystem::path>(*proveOut) : std::nullopt,
                            std::cout, std::cerr, w, h, paceOf(provePace));
  }
  if (*show) {
    int w = 0, h = 0;
    sky::readWindowSize(showSize, w, h);  // checked when the command line was read
    return sky::showLevel(showN, w, h, std::cout, std::cerr);
  }
  if (o.autoplay && !o.script.empty()) {
    std::cerr << "skylanes: --autoplay and --script cannot both be given (the demo's finger and the script would both "
                 "play)\n";
    return 2;
  }
  if (!o.levels.empty())  // a folder with a bad file is refused before anything starts
    if (const std::string fault = sky::levelFolderFault(o.levels, stopRequested); !fault.empty()) {
      if (sky::interruptSignal()) return exitStatus(1);
      std::cerr << "skylanes: --levels " << fault << "\n";
      return 2;
    }
  // A recording replaces only a regular file; anything else is refused before the run.
  if (struct stat target {}; !o.record.empty() && ::lstat(o.record.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    std::cerr << "skylanes: --record " << o.record << " exists and is not a regular file; name a new file\n";
    return 2;
  }
  std::unique_ptr<sky::DataDirLock> lock;  // held to the end, after the stores have closed
  int width = 0, height = 0;
  sky::readWindowSize(o.size, width, height);  // checked when the command line was read
  if (*uiShow) {
    for (const char* windowOnly : {"--seconds", "--screenshot", "--fullscreen"})
      if (app.count(windowOnly) > 0) {
        std::cerr << "skylanes: ui show: " << windowOnly << " does not apply (it runs headless up to --at seconds)\n";
        return 2;
      }
    o.headless = true;
    return showInterface(o, showAt, width, height, lock);
  }
  return runGame(o, width, height, lock);
}
