/*
 * Builds clips from a recipe table in two ways: byName() synthesises at every call, while shared()
 * hands out a clip set up in the constructor with a function that fetches its samples later. That
 * function looks for a file under the recipe's key, and failing that synthesises and stores. The
 * cache folder is one setting for the whole process, read at the fetch, so a folder set after that
 * does nothing for the clip.
 */
#include "engine/audio/ClipSynth.h"

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>

#include "engine/audio/ClipCache.h"
#include "engine/audio/SynthParts.h"

namespace sky {

namespace {

// Raise when the synthesis changes in a way the numbers hashed below do not show.
constexpr std::uint64_t kSynthesisVersion = 2;

// Takes the running hash and returns the next, so calls chain and their order changes the key.
std::uint64_t mix(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
  return hash;
}
std::uint64_t mix(std::uint64_t hash, double value) { return mix(hash, &value, sizeof value); }

std::uint64_t mixTimbre(std::uint64_t hash, const synth::Timbre& t) {
  for (const synth::Partial& p : t.partials) hash = mix(mix(mix(hash, p.ratio), p.gain), p.decayRate);
  for (double v : {t.attack, t.decay, t.release, t.vibratoHz, t.vibratoDepth, t.vibratoDelay}) hash = mix(hash, v);
  return hash;
}

std::mutex cacheMutex;
std::filesystem::path cacheFolder;  // guarded by cacheMutex

// Returns a copy, so the lock is not held through file reading or synthesis.
std::filesystem::path currentCacheFolder() {
  std::lock_guard lock(cacheMutex);
  return cacheFolder;
}

std::size_t framesOfRecipe(const ClipRecipe& r) { return synth::framesOf(r.seconds); }

// A shared clip's samples: the kept file when there is a sound one, else made and kept.
std::vector<float> keptOrMade(const ClipRecipe& r, std::uint64_t key) {
  const std::filesystem::path folder = currentCacheFolder();
  if (folder.empty()) return r.make();
  const ClipCache cache(folder);
  if (std::optional<std::vector<float>> kept = cache.load(r.name, key, r.channels, framesOfRecipe(r)))
    return std::move(*kept);
  std::vector<float> made = r.make();
  cache.store(r.name, key, r.channels, made);
  return made;
}

}  // namespace

ClipSynth::ClipSynth(std::span<const ClipRecipe> recipes, std::vector<const synth::Timbre*> instruments)
    : recipes_(recipes), instruments_(std::move(instruments)) {
  for (const ClipRecipe& r : recipes_) {
    names_.push_back(r.name);
    const std::uint64_t key = recipeKey(r.name);
    // The function holds a reference into the recipe table, not to a loop copy, so the table must
    // outlive the clip. Of two recipes with one name the first wins, both here and in recipeOf().
    shared_.emplace(r.name, std::make_shared<const AudioClip>(std::string(r.name), r.channels, framesOfRecipe(r),
                                                              [&r, key] { return keptOrMade(r, key); }));
  }
}

const ClipRecipe* ClipSynth::recipeOf(std::string_view name) const {
  for (const ClipRecipe& r : recipes_)
    if (r.name == name) return &r;
  return nullptr;
}

ClipSynth::Clip ClipSynth::byName(std::string_view name) const {
  const ClipRecipe* r = recipeOf(name);
  if (!r) return nullptr;
  return std::make_shared<const AudioClip>(std::string(r->name), r->channels, r->make());
}

ClipSynth::Clip ClipSynth::shared(std::string_view name) const {
  const auto it = shared_.find(name);
  return it == shared_.end() ? nullptr : it->second;
}

void ClipSynth::setCacheFolder(std::filesystem::path folder) {
  std::lock_guard lock(cacheMutex);
  cacheFolder = std::move(folder);
}

std::uint64_t ClipSynth::recipeKey(std::string_view name) const {
  const ClipRecipe* r = recipeOf(name);
  if (!r) return 0;
  // The code behind make is not hashed: a recipe edited without a change of length or channels
  // keeps its key, and its old file, until kSynthesisVersion is raised.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  h = mix(h, name.data(), name.size());
  const std::uint64_t shape[] = {kSynthesisVersion, static_cast<std::uint64_t>(AudioClip::kSampleRate),
                                 static_cast<std::uint64_t>(r->channels), framesOfRecipe(*r)};
  h = mix(h, shape, sizeof shape);
  for (const synth::Timbre* t : instruments_) h = mixTimbre(h, *t);
  return h;
}

void ClipSynth::prepareShared() const {
  for (const ClipRecipe& r : recipes_) shared(r.name)->wav();
}

}  // namespace sky
