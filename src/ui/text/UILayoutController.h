#pragma once

#include <vector>

#include "engine/widgets/Stack.h"

// Rebuilds marked layouts after a short delay, and their stacks once more a little later, when the
// sizes of their children have settled.
class UILayoutController {
 public:
  static constexpr float m_DirtyDelay = 0.02f;  // Seconds.
  static constexpr float m_IsControlChildsDirtyDelay = 0.04f;

  void MarkLayout(Node* rt);
  // Counts a running timer down by one physics step. True when that ends it.
  static bool UpdateTimer(float& timer);
  // To be called once for each physics step.
  void Update();
  void Refresh();
  void RefreshControlChildsLayout();

 private:
  std::vector<Ref<Node>> m_Dic;  // The marked nodes, each once.
  std::vector<Ref<Stack>> m_RefreshControlChildsQueue;
  float m_IsDirtyTimer = 0;
  float m_IsControlChildsDirtyTimer = 0;
};
