#include "engine/render/PixelPages.h"

#if defined(__EMSCRIPTEN__)

namespace sky {

// A page's memory never goes back to the browser: the heap serves every buffer.
void* allocatePixelPages(std::size_t bytes) { return ::operator new(bytes, std::nothrow); }
void releasePixelPages(void* pages, std::size_t /*bytes*/) { ::operator delete(pages); }

}  // namespace sky

#else

#include <sys/mman.h>

namespace sky {

namespace {
constexpr std::size_t kOwnPages = 64 * 1024;
}

void* allocatePixelPages(std::size_t bytes) {
  if (bytes < kOwnPages) return ::operator new(bytes, std::nothrow);
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return p == MAP_FAILED ? nullptr : p;
}

void releasePixelPages(void* pages, std::size_t bytes) {
  if (!pages) return;
  if (bytes < kOwnPages)
    ::operator delete(pages);
  else
    munmap(pages, bytes);
}

}  // namespace sky

#endif
