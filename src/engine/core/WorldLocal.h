// Values that each world holds apart. A static of a game class declared as
// `WorldLocal<T>` keeps its name and reads the value of the world whose code runs
// on this thread, so two worlds in one process (on one thread or on two) share nothing.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace sky {

// One world's values of every WorldLocal, by slot. A world owns one and enters it at
// each of its entry points (construction, frames, scene loads, object changes).
class WorldLocals {
 public:
  WorldLocals();
  WorldLocals(const WorldLocals&) = delete;
  WorldLocals& operator=(const WorldLocals&) = delete;
  // Stops being this thread's current registry; the one entered before it takes over.
  ~WorldLocals();

  // While it lives, this thread reads `locals`. An outermost entry stays current after it
  // ends (a test reads a world's fields between its frames); an entry inside another
  // world's code gives the thread back to that world when it ends.
  class Entered {
   public:
    // Outermost, the current registry is the last one entered: entering it again changes nothing.
    explicit Entered(WorldLocals& locals) : outer_(current_) {
      if (depth_++ == 0) {
        if (current_ != &locals) locals.makeCurrent();
      } else {
        current_ = &locals;
      }
    }
    ~Entered() {
      if (--depth_ > 0) current_ = outer_;
    }
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;

   private:
    WorldLocals* outer_;
  };

  // The registry this thread reads: its current world's, or (no world entered) one of the
  // thread's own whose values are the defaults.
  static WorldLocals& current() { return current_ ? *current_ : threadsOwn(); }
  bool isCurrent() const { return current_ == this; }
  // This thread reads this registry from now on, as after an outermost entry.
  void makeCurrent();

  template <class T>
  T& get(std::size_t slot, const T& initial) {
    if (slot < values_.size() && values_[slot]) return static_cast<Holder<T>&>(*values_[slot]).value;
    return make(slot, initial);
  }

  // A new slot, for each WorldLocal as the program starts.
  static std::size_t newSlot() { return slots_.fetch_add(1, std::memory_order_relaxed); }

 private:
  struct Value {
    virtual ~Value() = default;
  };
  template <class T>
  struct Holder : Value {
    explicit Holder(const T& v) : value(v) {}
    T value;
  };
  template <class T>
  T& make(std::size_t slot, const T& initial) {
    if (slot >= values_.size()) values_.resize(slot + 1);
    values_[slot] = std::make_unique<Holder<T>>(initial);
    return static_cast<Holder<T>&>(*values_[slot]).value;
  }
  struct ThreadsOwn {};
  explicit WorldLocals(ThreadsOwn) : id_(0) {}
  static WorldLocals& threadsOwn();

  std::vector<std::unique_ptr<Value>> values_;
  std::uint64_t id_;  // never reused, unlike addresses; 0 for a thread's own
  static constinit inline thread_local WorldLocals* current_ = nullptr;
  static constinit inline thread_local int depth_ = 0;  // entries under way on this thread
  static constinit inline std::atomic<std::size_t> slots_{0};
};

template <class T>
concept WorldLocalContainer = requires(T& t) {
  typename T::const_iterator;
  t.begin();
};

// The container types of a WorldLocal of a container, so it reads (and prints) as one.
template <class T>
struct WorldLocalTypes {};
template <WorldLocalContainer T>
struct WorldLocalTypes<T> {
  using value_type = typename T::value_type;
  using iterator = typename T::iterator;
  using const_iterator = typename T::const_iterator;
};

// A static value kept per world: `static WorldLocal<int> finalPick;` reads and writes like
// the int it holds. Each world starts with `initial`.
template <class T>
class WorldLocal : public WorldLocalTypes<T> {
 public:
  explicit WorldLocal(T initial = T{}) : initial_(std::move(initial)), slot_(WorldLocals::newSlot()) {}
  WorldLocal(const WorldLocal&) = delete;

  // The value of the world whose code runs on this thread.
  T& value() const { return WorldLocals::current().get(slot_, initial_); }
  operator T&() const { return value(); }  // NOLINT(google-explicit-constructor)
  T* operator->() const { return &value(); }
  WorldLocal& operator=(const T& v) {
    value() = v;
    return *this;
  }
  WorldLocal& operator=(const WorldLocal& other) {
    value() = other.value();
    return *this;
  }
  friend bool operator==(const WorldLocal& a, const T& b) { return a.value() == b; }

  // Containers: their usual members.
  auto begin() const requires WorldLocalContainer<T> { return value().begin(); }
  auto end() const requires WorldLocalContainer<T> { return value().end(); }
  auto size() const requires WorldLocalContainer<T> { return value().size(); }
  bool empty() const requires WorldLocalContainer<T> { return value().empty(); }
  void clear() const requires WorldLocalContainer<T> { value().clear(); }
  template <class V>
  void push_back(V&& v) const requires WorldLocalContainer<T> {
    value().push_back(std::forward<V>(v));
  }
  decltype(auto) operator[](std::size_t i) const requires WorldLocalContainer<T> { return value()[i]; }

 private:
  const T initial_;
  const std::size_t slot_;
};

}  // namespace sky
