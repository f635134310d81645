/*
 * Opens windows by name, building and initialising one first if the registry has none.
 * CloseAndRecycle drops both window and template, so the next open starts from the scene again.
 */
#include "ui/windows/WindowMgr.h"

#include "ui/root/UIMgr.h"

WindowBase* WindowMgr::Open(const std::string& eWindowName) {
  if (!isInit_) return nullptr;
  if (!windowDic_.Find(eWindowName)) Build(eWindowName);
  WindowBase* window = Find<WindowBase>(eWindowName);
  if (!window) return nullptr;
  window->eWindowName = eWindowName;
  window->SetActive(true);
  window->Open();
  window->RefreshUI();
  return window;
}

void WindowMgr::Build(const std::string& eWindowName) {
  const Template scene = GetRes(eWindowName);
  if (!scene) return;
  Node* copy = scene.Instantiate(UIMgr::Instance()->m_WindowContent);
  if (WindowBase* window = copy->Get<WindowBase>()) {
    window->Init();
    windowDic_.Add(eWindowName, window);
  } else {
    Debug::Error("resName={} ,资源不合规范。未包含WindowBase组件", eWindowName);
    // Nothing was registered, so the copy has to go here, and Open returns null.
    copy->Destroy();
  }
}

void WindowMgr::CloseAndRecycle(const std::string& eWindowName) {
  // Recycle forgets the name, so hiding has to come first.
  Close(eWindowName);
  Recycle(eWindowName);
}

void WindowMgr::CloseAll() {
  for (const std::string& name : windowDic_.Names()) CloseAndRecycle(name);
}

void WindowMgr::Clear() {
  // Cleared first, so that nothing can open while the windows are closing.
  isInit_ = false;
  CloseAll();
}

Template WindowMgr::GetRes(const std::string& eWindowName) {
  return windowDic_.Load(eWindowName, "UI/" + eWindowName);
}
