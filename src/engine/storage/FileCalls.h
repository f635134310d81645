#pragma once

#include <sys/types.h>

// The system calls by which Files changes the disk. A test may stand a layer in between, to fail a
// chosen call or to lose what was never synced, as a power cut does.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};

// The system's own calls, unless a layer is in use.
const FileCalls& CurrentFileCalls();
// Null puts the system's own calls back. `calls` must outlive its use, by every thread.
void UseFileCalls(const FileCalls* calls);
