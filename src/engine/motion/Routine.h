#pragma once

#include <coroutine>
#include <functional>
#include <utility>

// Work spread over frames: a coroutine that awaits the waits below, or another Routine.
//
//   Routine Blink() {
//     lamp->SetActive(true);
//     co_await Seconds(0.5f);
//     lamp->SetActive(false);
//   }
//   StartRoutine(Blink());
//
// Write a routine as a function that takes its arguments by value, never as a capturing lambda: the
// captures would be gone by the second frame. A lambda inside a co_await expression captures by
// reference only, since GCC 12 destroys copies made there twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::function<bool()> isWaitOver;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs on to the next wait, if the present one is over. True once it has ended.
  bool Advance();

  bool await_ready() { return Advance(); }
  void await_suspend(Handle caller) {
    caller.promise().isWaitOver = [this] { return Advance(); };
  }
  void await_resume() {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Something to co_await. The routine goes on in the first later frame in which `isOver` holds, or
// with `testAtOnce` without pausing if it holds already.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver, bool testAtOnce = false)
      : isOver_(std::move(isOver)), testAtOnce_(testAtOnce) {}

  bool await_ready() { return testAtOnce_ && isOver_(); }
  void await_suspend(Routine::Handle routine) { routine.promise().isWaitOver = std::move(isOver_); }
  void await_resume() {}

 private:
  std::function<bool()> isOver_;
  bool testAtOnce_;
};

Wait NextFrame();
// Until after this frame's updates and layout.
Wait EndOfFrame();
// Game time. At least one frame passes.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Tests the condition now, and then once a frame.
Wait Until(std::function<bool()> condition);
