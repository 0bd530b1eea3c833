// A class's published instance, kept per world: `static Published<Canvas> canvasInhere;`
// reads and assigns like the weak handle it holds (`->`, `*`, `get()`, a test for "set and
// alive", `= this`), always in the world whose code runs on this thread.
#pragma once

#include "engine/base/Handle.h"
#include "engine/core/WorldLocal.h"

namespace sky {

template <class T>
class Published {
 public:
  Published() = default;
  Published(const Published&) = delete;

  // This world's handle.
  Handle<T>& handle() const { return value_.value(); }
  T* get() const { return handle().get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator Handle<T>() const { return handle(); }  // NOLINT(google-explicit-constructor)
  void reset() const { handle().reset(); }

  Published& operator=(T* target) {
    handle() = Handle<T>(target);
    return *this;
  }
  Published& operator=(const Handle<T>& target) {
    handle() = target;
    return *this;
  }
  Published& operator=(const Published& other) {
    handle() = other.handle();
    return *this;
  }

  friend bool operator==(const Published& a, const T* b) { return a.get() == b; }

 private:
  WorldLocal<Handle<T>> value_;
};

}  // namespace sky
