#include "engine/base/Debug.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Debug {
namespace {

// Not run state: the log is heard before the engine starts and after it stops.
std::recursive_mutex mutex;
std::vector<const Listener::Callback*> callbacks;

}  // namespace

void Write(LogLevel level, const std::string& message) {
  const std::lock_guard lock(mutex);
  if (callbacks.empty() && level != LogLevel::Info) fmt::print(stderr, "{}\n", message);
  for (const auto* callback : callbacks) (*callback)(level, message);
}

Listener::Listener(Callback callback) : callback_(std::move(callback)) {
  const std::lock_guard lock(mutex);
  callbacks.push_back(&callback_);
}

Listener::~Listener() {
  const std::lock_guard lock(mutex);
  std::erase(callbacks, &callback_);
}

}  // namespace Debug
