#pragma once

#include "core/schedule/TimeTask.h"
#include "core/singleton/ComponentSingleton.h"

namespace Wendrel::Core {

// Counts tasks down every frame. A callback may add and remove tasks, its own included, and a task
// ends with the object that it calls.
class TimeMgr : public ComponentSingleton<TimeMgr> {
 public:
  static constexpr ComponentSingletonAttribute kAttribute{"W_SDK/TimeMgr"};

  void AddTask(float timeDelay, bool repeat, const TimeTaskCallback& timeTaskCallback);
  // Does nothing for a task that is in the list already.
  void AddTask(std::shared_ptr<TimeTask> task);
  // Removes the first task with that callback; false when there is none.
  bool RemoveTask(const TimeTaskCallback& callback);
  void RemoveAll() { taskList.clear(); }

 private:
  using Tasks = std::vector<std::shared_ptr<TimeTask>>;

  void Update() override { Tick(); }
  void Tick();
  void CountDown(const Tasks& tasks);

  Tasks taskList;
};

}  // namespace Wendrel::Core
