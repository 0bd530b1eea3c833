#include "backends/sdl/gl/GlProgramCache.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace sky {

namespace {

constexpr std::array<char, 8> kMagic{'S', 'K', 'Y', 'P', 'R', 'O', 'G', '1'};

// FNV-1a: the same sources give the same file name on every run and build.
std::uint64_t fnv1a(std::uint64_t hash, std::string_view text) {
  for (unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
  return (hash ^ 0xff) * 0x100000001b3ULL;  // a separator, so "ab"+"c" differs from "a"+"bc"
}

std::string glString(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  return s ? s : "";
}

// The whole file in one read into a buffer of its size (a program binary is a few
// megabytes; reading it through a stream iterator grew the buffer thousands of times).
std::vector<char> readWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::vector<char> data(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(data.data(), size)) return {};
  return data;
}

}  // namespace

GlProgramCache::GlProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (glapi::kEmbedded) folder_.clear();  // WebGL has no program binaries
  if (!folder_.empty()) driver_ = glString(GL_VENDOR) + "|" + glString(GL_RENDERER) + "|" + glString(GL_VERSION);
}

std::filesystem::path GlProgramCache::fileFor(const char* vertexSource, const char* fragmentSource) const {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  h = fnv1a(h, driver_);
  h = fnv1a(h, vertexSource);
  h = fnv1a(h, fragmentSource);
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(h));
  return folder_ / name;
}

GLuint GlProgramCache::load(const char* vertexSource, const char* fragmentSource) {
  if (folder_.empty()) return 0;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats < 1) return 0;
  const std::vector<char> data = readWhole(fileFor(vertexSource, fragmentSource));
  constexpr std::size_t kHeader = kMagic.size() + sizeof(GLenum);
  if (data.size() <= kHeader || std::memcmp(data.data(), kMagic.data(), kMagic.size()) != 0) return 0;
  GLenum format = 0;
  std::memcpy(&format, data.data() + kMagic.size(), sizeof format);
  const GLuint program = glCreateProgram();
  glProgramBinary(program, format, data.data() + kHeader, static_cast<GLsizei>(data.size() - kHeader));
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  while (glGetError() != GL_NO_ERROR) {
  }  // a refused binary raises GL_INVALID_ENUM as well as failing the link
  if (ok != GL_TRUE) {
    glDeleteProgram(program);
    return 0;
  }
  ++loaded_;
  return program;
}

void GlProgramCache::store(GLuint program, const char* vertexSource, const char* fragmentSource) {
  if (folder_.empty()) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> binary(static_cast<std::size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, binary.data());
  if (written <= 0) return;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path file = fileFor(vertexSource, fragmentSource);
  // Written aside and renamed into place, so a run that stops halfway leaves no torn file.
  const std::filesystem::path part = file.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(kMagic.data(), kMagic.size());
    out.write(reinterpret_cast<const char*>(&format), sizeof format);
    out.write(binary.data(), written);
    if (!out) {
      out.close();
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return;
  }
  ++stored_;
}

}  // namespace sky
