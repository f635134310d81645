/*
 * Gathers marked nodes and rebuilds them together when the first countdown ends. Refresh then
 * queues the stacks among them and starts the second countdown, which ends in their second
 * rebuild.
 */
#include "ui/text/UILayoutController.h"

#include <algorithm>
#include <utility>

void UILayoutController::MarkLayout(Node* rt) {
  if (!rt) return;
  if (std::find(m_Dic.begin(), m_Dic.end(), rt) == m_Dic.end()) m_Dic.push_back(rt);
  // Each mark restarts the delay, so a burst of marks ends in one refresh after the last.
  m_IsDirtyTimer = m_DirtyDelay;
}

bool UILayoutController::UpdateTimer(float& timer) {
  if (timer <= 0) return false;
  timer -= Time::kFixedDelta;
  return timer <= 0;
}

void UILayoutController::Update() {
  if (UpdateTimer(m_IsDirtyTimer)) Refresh();
  if (UpdateTimer(m_IsControlChildsDirtyTimer)) RefreshControlChildsLayout();
}

void UILayoutController::Refresh() {
  for (Node* node : std::exchange(m_Dic, {})) {
    if (!node) continue;
    Layout::Rebuild(node);
    if (Stack* stack = node->Get<Stack>()) m_RefreshControlChildsQueue.push_back(stack);
  }
  if (!m_RefreshControlChildsQueue.empty()) {
    m_IsControlChildsDirtyTimer = m_IsControlChildsDirtyDelay;
  }
}

void UILayoutController::RefreshControlChildsLayout() {
  for (Stack* stack : std::exchange(m_RefreshControlChildsQueue, {})) {
    if (stack) Layout::Rebuild(stack);
  }
}
