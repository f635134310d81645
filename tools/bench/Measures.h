#pragma once

#include <chrono>
#include <functional>
#include <vector>

inline constexpr const char* kBenchScreen = "1080x1920";

using Samples = std::vector<double>;

// The least sample that `share` of all do not exceed.
double Percentile(Samples samples, double share);
inline double Median(const Samples& samples) { return Percentile(samples, 0.5); }

// Repeats a measurement and gives the median of each of its figures. Every run has a process of its
// own, so that it inherits neither warm fonts nor a grown heap.
Samples MediansOfRuns(int runs, const std::function<Samples()>& measure);

// Of a process, in MiB.
double ResidentMemory(int pid);
double PeakResidentMemory(int pid);
// What all its threads have used so far, in milliseconds.
double ProcessorTime(int pid);

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};
