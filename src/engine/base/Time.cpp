#include "engine/base/Time.h"

#include <algorithm>

#include "engine/base/RunState.h"

namespace Time {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Clock {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double now = 0;
  std::atomic<double> real = 0;
  int64_t frame = 0;
};

}  // namespace

float Delta() { return RunState<Clock>().delta; }
float UnscaledDelta() { return RunState<Clock>().unscaledDelta; }
double Now() { return RunState<Clock>().now; }
double RealtimeSinceStartup() { return RunState<Clock>().real; }
int64_t FrameCount() { return RunState<Clock>().frame; }
float Scale() { return RunState<Clock>().scale; }
void SetScale(float scale) { RunState<Clock>().scale = std::max(scale, 0.f); }

void Advance(double realDelta) {
  Clock& clock = RunState<Clock>();
  clock.unscaledDelta = std::min(realDelta, kLongestFrame);
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.now += clock.delta;
  clock.real += realDelta;
  ++clock.frame;
}

}  // namespace Time
