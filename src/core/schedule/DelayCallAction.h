#pragma once

#include <map>

#include "core/singleton/ComponentSingleton.h"

namespace W_SDK {

// Later calls, in game time, for code that has no component of its own. They last as long as the
// run does, so an action holds a Ref to anything that may go sooner.
class DelayCallAction : public Wendrel::Core::ComponentSingleton<DelayCallAction> {
 public:
  using Action = std::function<void()>;
  using UpdateAction = std::function<void(float deltaSeconds)>;
  static constexpr Wendrel::Core::ComponentSingletonAttribute kAttribute{"[DelayCallAction]"};

  void DelayAction(float seconds, Action action);
  void DelayStart(float seconds, Action action) { DelayAction(seconds, std::move(action)); }
  void NextFrame(Action action);
  // The same two waits as routines, for the caller to start on a component of its own.
  static Routine DelayFloat(float seconds, Action action);
  static Routine Delay(Action action);

  // Stops the routine that had the name before.
  void AddRoutine(const std::string& name, Routine routine);
  void RemoveRoutine(const std::string& name);
  void RemoveAllRoutine();

  // Replaces the action of that name. One added by a running action counts from the next frame, and
  // adding a name twice in that way throws.
  void AddUpdateAction(const std::string& name, UpdateAction action);
  void RemoveUpdateAction(const std::string& name);
  void RemoveAllUpdateAction();

 private:
  using NamedActions = std::vector<std::pair<std::string, UpdateAction>>;

  void Update() override;

  std::map<std::string, Subscription> m_Routines;
  NamedActions updateActions;
  NamedActions updateActionsTempDic;  // Added during this frame's pass.
  bool isRunAction = false;
};

}  // namespace W_SDK
