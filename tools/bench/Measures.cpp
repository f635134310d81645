/*
 * Runs measurements in forked processes and reads the memory and processor time of a process from
 * the system. A child shares no memory with its parent, so it hands its figures over in a file,
 * and its errors in a log that the parent puts into its exception.
 */
#include "tools/bench/Measures.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>

#include "engine/storage/Files.h"
#include "engine/storage/TempFolder.h"

namespace {

// Leaves through _exit, so that the child neither runs the parent's exit handlers nor writes out
// output buffered before the fork. As _exit flushes nothing, stderr is unbuffered.
[[noreturn]] void MeasureAndExit(const std::function<Samples()>& measure, const std::string& file,
                                 const std::string& log) {
  if (!std::freopen(log.c_str(), "w", stderr)) _exit(1);
  std::setbuf(stderr, nullptr);
  try {
    Files::ReplaceQuickly(file, fmt::format("{}", fmt::join(measure(), " ")));
    _exit(0);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}", error.what());
    _exit(1);
  }
}

Samples InOwnProcess(const std::function<Samples()>& measure) {
  const TempFolder folder;
  const std::string file = folder.Path() + "/figures";
  const std::string log = folder.Path() + "/log";  // Shown only if the run fails.
  const int child = fork();
  if (child == 0) MeasureAndExit(measure, file, log);
  int status = 0;
  // A status other than 0 covers both a failed exit and death by a signal.
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
    throw std::runtime_error("a run failed:\n" + Files::Read(log).value_or(""));
  }
  std::ifstream figures(file);
  return {std::istream_iterator<double>(figures), {}};
}

// The kernel gives these fields in kB, so "VmRSS: 20480 kB" is 20. A process that has ended but
// was not yet waited for has no such line, which also ends in the exception.
double StatusInMiB(int pid, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  throw std::runtime_error("the measured program has ended");
}

}  // namespace

// Takes the sample of that rank, without interpolating: half of 5 samples is rank 3, index 2, and
// half of 4 is index 1, the lower middle one. There must be at least one sample, and `share` must
// be above 0.
double Percentile(Samples samples, double share) {
  std::ranges::sort(samples);
  return samples.at(std::ceil(share * samples.size()) - 1);
}

// Every run must give the same figures in the same order. Runs of {1, 10}, {3, 30} and {2, 20} are
// regrouped as {1, 3, 2} and {10, 30, 20}, which gives {2, 20}.
Samples MediansOfRuns(int runs, const std::function<Samples()>& measure) {
  std::vector<Samples> byFigure;
  for (int run = 0; run < runs; ++run) {
    const Samples figures = InOwnProcess(measure);
    byFigure.resize(figures.size());
    for (size_t i = 0; i < figures.size(); ++i) byFigure[i].push_back(figures[i]);
  }
  Samples medians;
  std::ranges::transform(byFigure, std::back_inserter(medians), Median);
  return medians;
}

double ResidentMemory(int pid) { return StatusInMiB(pid, "VmRSS:"); }
double PeakResidentMemory(int pid) { return StatusInMiB(pid, "VmHWM:"); }

double ProcessorTime(int pid) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the measured program has ended");
  }
  return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}
