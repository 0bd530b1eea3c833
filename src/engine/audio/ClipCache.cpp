#include "engine/audio/ClipCache.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace sky {

namespace {

constexpr std::array<char, 8> kMagic{'S', 'K', 'Y', 'C', 'L', 'I', 'P', '1'};

// What precedes the samples (host byte order: the files never leave the machine).
struct Header {
  char magic[8];
  std::uint64_t key;
  std::uint64_t channels;
  std::uint64_t frames;
  std::uint64_t checksum;  // of the sample bytes
};

// A word-at-a-time FNV-style hash: a damaged or half-written file fails it.
std::uint64_t checksumOf(const std::vector<float>& samples) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
  const std::size_t size = samples.size() * sizeof(float);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, 8);
    h = (h ^ word) * 0x100000001b3ULL;
    h ^= h >> 29;
  }
  for (; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
  return h;
}

}  // namespace

std::filesystem::path ClipCache::fileFor(std::string_view name, std::uint64_t key) const {
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "-%016llx.pcm", static_cast<unsigned long long>(key));
  return folder_ / (std::string(name) + suffix);
}

std::optional<std::vector<float>> ClipCache::load(std::string_view name, std::uint64_t key, int channels,
                                                  std::size_t frames) const {
  if (folder_.empty()) return std::nullopt;
  std::ifstream in(fileFor(name, key), std::ios::binary);
  if (!in) return std::nullopt;
  Header h{};
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return std::nullopt;
  if (std::memcmp(h.magic, kMagic.data(), kMagic.size()) != 0 || h.key != key ||
      h.channels != static_cast<std::uint64_t>(channels) || h.frames != frames)
    return std::nullopt;
  std::vector<float> samples(frames * static_cast<std::size_t>(channels));
  if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float))))
    return std::nullopt;
  if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // longer than it says
  if (checksumOf(samples) != h.checksum) return std::nullopt;
  return samples;
}

bool ClipCache::store(std::string_view name, std::uint64_t key, int channels, const std::vector<float>& samples) const {
  if (folder_.empty() || channels < 1) return false;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path file = fileFor(name, key);
  // Written aside and renamed into place, so a run that stops halfway leaves no torn file;
  // the process id keeps two programs starting at once from writing the same part file.
  const std::filesystem::path part = file.string() + ".part" + std::to_string(::getpid());
  Header h{};
  std::memcpy(h.magic, kMagic.data(), kMagic.size());
  h.key = key;
  h.channels = static_cast<std::uint64_t>(channels);
  h.frames = samples.size() / static_cast<std::size_t>(channels);
  h.checksum = checksumOf(samples);
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    out.close();
    if (!out) {
      std::filesystem::remove(part, ec);
      return false;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return false;
  }
  // Files the clip was kept in under older recipes are of no use any more.
  const std::string prefix = std::string(name) + "-";
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    const std::string other = entry.path().filename().string();
    if (other.rfind(prefix, 0) == 0 && other.size() == prefix.size() + 20 && entry.path() != file &&
        other.compare(other.size() - 4, 4, ".pcm") == 0)
      std::filesystem::remove(entry.path(), ec);
  }
  return true;
}

}  // namespace sky
