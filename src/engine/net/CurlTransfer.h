#pragma once

#include <atomic>
#include <stop_token>

#include "engine/net/WebRequest.h"

// From 0 to 1. One thread writes while another reads.
struct TransferProgress {
  std::atomic<float> upload = 0;
  std::atomic<float> download = 0;
  std::atomic<int64_t> downloadBytes = 0;  // What `download` is a fraction of.
};

// Carries out a request on the calling thread. A stop ends it at once, even during a name lookup.
WebRequest::Reply PerformTransfer(const WebRequest::Options& options, TransferProgress& progress,
                                  std::stop_token stop);
