#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace Wendrel::Core {

// A method of an object, written {this, &Dialog::Hide}. Unlike a std::function it can be compared,
// so that a task can be removed by naming it again.
class TimeTaskCallback {
 public:
  TimeTaskCallback() = default;
  template <class Target, class Class>
  TimeTaskCallback(Target* target, void (Class::*method)())
      : target_(target),
        method_(reinterpret_cast<const char*>(&method), sizeof method),
        call_([target, method] { (target->*method)(); }) {}

  explicit operator bool() const { return call_ != nullptr; }
  bool IsTargetGone() const { return call_ && !target_; }
  void operator()() const {
    if (target_) call_();
  }
  bool operator==(const TimeTaskCallback& other) const {
    return target_.Pointer() == other.target_.Pointer() && method_ == other.method_;
  }

 private:
  Ref<const Object> target_;
  std::string method_;  // The bytes of the pointer to the method.
  std::function<void()> call_;
};

// A countdown in seconds of game time.
class TimeTask {
 public:
  TimeTask(float delay, bool repeats, TimeTaskCallback callback)
      : timeDelay(delay), repeat(repeats), timeDelayOnly(delay), timeTaskCallBack(callback) {}
  TimeTask(float delay, TimeTaskCallback callback) : TimeTask(delay, true, callback) {}

  float timeDelay;  // What is left.
  bool repeat;
  const float timeDelayOnly;  // The full delay.
  const TimeTaskCallback timeTaskCallBack;
};

}  // namespace Wendrel::Core
