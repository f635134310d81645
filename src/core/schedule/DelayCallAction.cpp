/*
 * Runs callbacks later: single delays and named routines as coroutines, and named update actions
 * on every Update. While Update walks a copy of the list, isRunAction makes AddUpdateAction park
 * new entries in updateActionsTempDic, which are merged after the pass. Removal acts on both lists
 * at once, so it already counts within the pass.
 */
#include "core/schedule/DelayCallAction.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Debug.h"

namespace W_SDK {
namespace {

auto FindNamed(auto& actions, const std::string& name) {
  return std::ranges::find_if(actions, [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

void DelayCallAction::DelayAction(float seconds, Action action) {
  StartRoutine(DelayFloat(seconds, std::move(action)));
}

void DelayCallAction::NextFrame(Action action) { StartRoutine(Delay(std::move(action))); }

// The action is taken by value so that the coroutine owns it across the wait.
Routine DelayCallAction::DelayFloat(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

Routine DelayCallAction::Delay(Action action) {
  // The leading colons pick the global awaitable over the member function of the same name.
  co_await ::NextFrame();
  action();
}

void DelayCallAction::AddRoutine(const std::string& name, Routine routine) {
  RemoveRoutine(name);
  const Subscription handle = StartRoutine(std::move(routine));
  m_Routines[name] = handle;
}

void DelayCallAction::RemoveRoutine(const std::string& name) {
  // The entry leaves the map before its routine is stopped, so the map no longer lists it during
  // Dispose.
  if (const auto entry = m_Routines.extract(name)) entry.mapped().Dispose();
}

void DelayCallAction::RemoveAllRoutine() {
  for (const auto& [name, handle] : std::exchange(m_Routines, {})) handle.Dispose();
}

void DelayCallAction::AddUpdateAction(const std::string& name, UpdateAction action) {
  if (!isRunAction) {
    // A replaced action moves to the end of the calling order.
    RemoveUpdateAction(name);
    updateActions.emplace_back(name, std::move(action));
  } else if (FindNamed(updateActionsTempDic, name) == updateActionsTempDic.end()) {
    // An action already running under this name stays in use until the merge replaces it.
    updateActionsTempDic.emplace_back(name, std::move(action));
  } else {
    throw std::invalid_argument("the update action '" + name + "' was added twice in one pass");
  }
}

void DelayCallAction::RemoveUpdateAction(const std::string& name) {
  for (NamedActions* actions : {&updateActions, &updateActionsTempDic}) {
    std::erase_if(*actions, [&](const auto& entry) { return entry.first == name; });
  }
}

void DelayCallAction::RemoveAllUpdateAction() {
  updateActions.clear();
  updateActionsTempDic.clear();
}

void DelayCallAction::Update() {
  isRunAction = true;
  // Walks a copy, since an action may remove itself or another.
  for (const auto& entry : NamedActions(updateActions)) {
    // Skips empty actions and names that an earlier action removed during this pass.
    if (!entry.second || FindNamed(updateActions, entry.first) == updateActions.end()) continue;
    Debug::Guarded([&] { entry.second(Time::Delta()); });
  }
  // Must be cleared before the merge, or AddUpdateAction would park the entries again instead of
  // adding them.
  isRunAction = false;
  for (auto& [name, action] : std::exchange(updateActionsTempDic, {})) {
    AddUpdateAction(name, std::move(action));
  }
}

}  // namespace W_SDK
