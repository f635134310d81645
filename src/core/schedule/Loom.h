#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace W_SDK {

// Sends work to worker threads, and results back to the main thread.
class Loom : public Component {
 public:
  using Action = std::function<void()>;
  using ParamAction = std::function<void(const std::any&)>;

  static constexpr int maxThreads = 8;

  // Puts the one Loom into the scene; later calls do nothing. Main thread only, as is Current.
  static void Initialize();
  static Loom* Current();

  // From any thread. Runs the action in the Loom's next step, or in the first one after `seconds`
  // of game time. What is still queued when the engine stops is dropped.
  static void QueueOnMainThread(Action action);
  static void QueueOnMainThread(ParamAction action, std::any param = {}, float seconds = 0);

  // From the main thread, which waits here while `maxThreads` jobs run. A job's exception is
  // swallowed. The engine does not stop until every job has ended.
  static void RunAsync(Action action);

 private:
  static void RunAction(const Action& action);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace W_SDK
