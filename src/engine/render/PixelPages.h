// An allocator for pixel buffers: one of 64 KiB or more gets pages of its own from the system
// and gives them back when it is let go. From the heap, a freed picture's memory would stay
// with the process (the allocator keeps it for later, and a thread's heap rarely shrinks).
#pragma once

#include <cstddef>
#include <new>

namespace sky {

// Pages of its own for a buffer of 64 KiB or more, the heap for a smaller one; nullptr when
// there is no memory.
void* allocatePixelPages(std::size_t bytes);
void releasePixelPages(void* pages, std::size_t bytes);

template <class T>
struct PixelPages {
  using value_type = T;
  PixelPages() = default;
  template <class U>
  PixelPages(const PixelPages<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    void* p = allocatePixelPages(n * sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept { releasePixelPages(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const PixelPages<U>&) const noexcept { return true; }
};

}  // namespace sky
