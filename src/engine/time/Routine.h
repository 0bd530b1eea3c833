// Frame routines: C++20 coroutines that wait for game seconds or the next
// frame, and may await other routines. The world's RoutineRunner drives them.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace sky {

class FrameClock;

// What a running routine waits for; shared by a routine and the routines it awaits.
struct RoutineState {
  std::coroutine_handle<> leaf;  // the innermost suspended frame, resumed next
  const FrameClock* clock = nullptr;
  double wakeAt = 0.0;               // game time to resume at (WaitSeconds)
  // A wait that ended in this frame ended at wakeAt: a next wait counts from there, so waits
  // in a row lose no time to frame boundaries.
  std::uint64_t wokeInFrame = 0;
  std::uint64_t afterFrame = 0;      // resume in a frame later than this (NextFrame)
  bool done = false;
  std::exception_ptr error;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the routine that awaits this one

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      // The awaiting routine goes on from here (resumed, not handed back: WebAssembly
      // without tail calls, as in the browser build, has no symmetric transfer).
      void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.continuation) {
          p.continuation.resume();
        } else if (p.state) {
          p.state->done = true;
        }
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      if (state) state->error = std::current_exception();
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  Handle handle() const { return handle_; }
  bool valid() const { return static_cast<bool>(handle_); }

  // `co_await child()` inside a routine runs the child to its end first.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) noexcept {
      child.promise().state = parent.promise().state;
      child.promise().continuation = parent;
      child.resume();  // nothing of this awaiter is used after: the parent may be done by then
    }
    void await_resume() const {
      if (child && child.promise().state && child.promise().state->error)
        std::rethrow_exception(child.promise().state->error);
    }
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Resume once `seconds` of game time have passed (the time scale slows it).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

// Resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace sky
