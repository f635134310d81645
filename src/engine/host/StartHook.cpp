#include "engine/host/StartHook.h"

#include <vector>

#include "engine/base/Debug.h"

namespace StartHook {
namespace {

// Filled before main() and never changed afterwards.
std::vector<void (*)()>& Hooks(When when) {
  static std::vector<void (*)()> before, after;
  return when == When::BeforeSceneLoad ? before : after;
}

}  // namespace

bool Add(When when, void (*hook)()) {
  Hooks(when).push_back(hook);
  return true;
}

void Run(When when) {
  for (const auto hook : Hooks(when)) Debug::Guarded(hook);
}

}  // namespace StartHook
