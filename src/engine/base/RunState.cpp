#include "engine/base/RunState.h"

#include <mutex>
#include <optional>
#include <vector>

namespace run_state {
namespace {

struct Entry {
  std::atomic<void*>* slot;
  void (*destroy)(void*);
};

std::recursive_mutex mutex;  // Recursive: one state's constructor may ask for another.
std::vector<Entry> entries;

std::optional<Entry> TakeYoungest() {
  const std::lock_guard lock(mutex);
  if (entries.empty()) return std::nullopt;
  const Entry entry = entries.back();
  entries.pop_back();
  return entry;
}

}  // namespace

void* Create(std::atomic<void*>& slot, void* (*create)(), void (*destroy)(void*)) {
  const std::lock_guard lock(mutex);
  if (!slot) {
    slot = create();
    entries.push_back({&slot, destroy});
  }
  return slot;
}

void Clear() {
  // The slot stays filled and the lock free while a destructor runs, since it may be joining
  // threads that still use the state.
  while (const auto entry = TakeYoungest()) {
    entry->destroy(*entry->slot);
    *entry->slot = nullptr;
  }
}

}  // namespace run_state
