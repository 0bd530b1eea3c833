// Weak handles: a reference to a game object or component that answers
// "gone" once its target is destroyed, so it never dangles.
#pragma once

#include <memory>

namespace sky {

// Shared by an object and every handle to it; cleared when the object dies.
struct Lifetime {
  bool alive = true;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Handle(T* target)          // NOLINT(google-explicit-constructor)
      : target_(target), life_(target ? target->lifetime() : nullptr) {}
  template <class U>
  Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor)
      : Handle(static_cast<T*>(other.get())) {}

  // The target, or nullptr once it is destroyed.
  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const Lifetime> life_;
};

}  // namespace sky
