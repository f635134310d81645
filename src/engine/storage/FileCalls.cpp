#include "engine/storage/FileCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>

namespace {

int SystemOpen(const char* path, int flags, mode_t mode) { return open(path, flags, mode); }

constexpr FileCalls kSystemCalls{SystemOpen, write, fsync, rename};

// Not a RunState: the layer is to hold across the engine's restarts, and on every thread.
std::atomic<const FileCalls*> layer = nullptr;

}  // namespace

const FileCalls& CurrentFileCalls() {
  const FileCalls* calls = layer.load();
  return calls ? *calls : kSystemCalls;
}

void UseFileCalls(const FileCalls* calls) { layer = calls; }
