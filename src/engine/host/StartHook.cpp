#include "engine/host/StartHook.h"

#include <map>
#include <vector>

#include "engine/base/Debug.h"

namespace StartHook {
namespace {

// Filled before main() and never changed afterwards.
std::vector<void (*)()>& Hooks(When when) {
  static std::map<When, std::vector<void (*)()>> hooks;
  return hooks[when];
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
