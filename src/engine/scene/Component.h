#pragma once

#include <functional>
#include <vector>

#include "engine/base/Time.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Binding.h"

class Collider2D;

// A behaviour or a look attached to a node, which owns it. To be named in scene files, a component
// is listed with REGISTER_COMPONENT and says what they may set and call (see Binding.h).
class Component : public SceneObject {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }
  // Takes this component off its node at the end of the frame.
  void Remove();

  // Runs the routine up to its first wait. It ends when the node is deactivated or destroyed.
  Subscription StartRoutine(Routine routine);
  void StopAllRoutines();
  // Timers in game time. They go on while the node is inactive, and end with the component.
  Subscription After(float seconds, std::function<void()> action);
  Subscription Every(float seconds, std::function<void()> action);

  // The life cycle, called by the engine. An exception is logged and the frame goes on.
  virtual void Awake() {}        // Once, when the node is first active. Scene fields are set.
  virtual void OnEnable() {}     // Whenever it becomes active and enabled.
  virtual void Start() {}        // Once, before its first Update, and before it is first drawn.
  virtual void FixedUpdate() {}  // Before each physics step.
  virtual void Update() {}
  virtual void LateUpdate() {}  // After all updates, routines and tweens.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only if it has woken.
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}  // When they part; not when one goes.
  virtual void OnCollisionEnter2D(Collider2D* /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Filled by SCENE_FIELDS and SCENE_METHODS, base classes first.
  SceneBindings sceneBindings;

 private:
  friend class Node;
  friend class SceneGraph;

  void WakeIfActive();
  void Refresh();

  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
};
