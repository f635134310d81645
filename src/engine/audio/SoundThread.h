#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/Voice.h"

// Runs a Speaker, so that opening the device and decoding never hold up a frame. It sleeps unless
// the voices change.
class SoundThread {
 public:
  // All that is to be heard from now on.
  void Play(std::vector<Voice> voices);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::vector<Voice> voices_;
  bool changed_ = false;
  std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};
