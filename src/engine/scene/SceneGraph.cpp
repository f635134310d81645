/*
 * Runs the components' callbacks and frees what was destroyed during the frame. Components stay in
 * one list in the order they enrolled, and the loops skip entries that have gone empty.
 * Destruction has two stages: Doom queues an object, then FreeDoomed retires it and deletes it.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/motion/Scheduler.h"

SceneGraph& SceneGraph::Current() { return RunState<SceneGraph>(); }

void SceneGraph::StartPending() {
  // A Start may switch on a component that woke earlier, so go round until none is left.
  for (bool any = true; std::exchange(any, false);) {
    // Goes by index, since a Start may enrol components and make the list reallocate. Those are
    // reached in the same pass.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* component = components_[i];
      if (!component || !component->running_ || component->started_) continue;
      // Marked before the call, so a Start that throws is not run again.
      component->started_ = any = true;
      Debug::Guarded([component] { component->Start(); });
    }
  }
}

void SceneGraph::ForEachRunning(const std::function<void(Component&)>& visit) {
  StartPending();
  // The count is taken first, so a component enrolled during the visits waits for the next round.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component* component = components_[i];
    if (!component || !component->running_ || !component->started_) continue;
    Debug::Guarded([&] { visit(*component); });
  }
}

void SceneGraph::FreeDoomed() {
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    // The queue is swapped out first, because callbacks may doom more objects while it is being
    // walked. The outer loop picks those up.
    for (const Ref<Component>& doomed : std::exchange(doomedComponents_, {})) {
      Component* component = doomed;
      if (!component) continue;
      Retire(*component);
      component->StopAllRoutines();
      Scheduler::FreeEnded();
      std::erase_if(component->node()->components_,
                    [component](const auto& each) { return each.get() == component; });
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
      // Empty when the node has already gone together with a doomed ancestor.
      if (node) Free(node);
    }
  }
  std::erase_if(components_, [](const Ref<Component>& component) { return !component; });
}

void SceneGraph::Clear() {
  // Destroy only queues, so `roots` holds still during the inner loop. An OnDestroy may create new
  // roots, hence the repeat.
  while (!roots.empty()) {
    for (Node* root : roots) root->Destroy();
    FreeDoomed();
  }
}

void SceneGraph::Retire(Component& component) {
  component.SetEnabled(false);
  if (component.awake_) Debug::Guarded([&] { component.OnDestroy(); });
}

// Every callback of the subtree, and the destructors of its routines' locals, run while all of it
// is still there.
void SceneGraph::Free(Node* node) {
  node->SetActive(false);
  // Inactive nodes must be included, as the line above has just switched the subtree off.
  for (Component* component : node->GetAllInChildren<Component>(true)) Retire(*component);
  Scheduler::FreeEnded();
  std::erase(node->Siblings(), node);
  const std::vector<Node*> subtree = node->Subtree(true);
  // The whole subtree expires before the first delete. Deleting then runs backwards through the
  // depth-first list, so children go before their parents.
  for (Node* each : subtree) {
    each->Expire();
    for (const auto& component : each->components_) component->Expire();
  }
  for (auto each = subtree.rbegin(); each != subtree.rend(); ++each) delete *each;
}
