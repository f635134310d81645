#pragma once

#include <string>

#include "core/singleton/ComponentSingleton.h"
#include "ui/windows/ScreenRegistry.h"
#include "ui/windows/WindowBase.h"

// Builds the full-screen windows under the UI root, and keeps them by name.
class WindowMgr : public Wendrel::Core::ComponentSingleton<WindowMgr> {
 public:
  // After UIMgr::Init. Until then nothing opens.
  void Init() { isInit_ = true; }

  // Shows the window, which is built if it is not there. Null when that fails.
  WindowBase* Open(const std::string& eWindowName);
  template <class T>
  T* Open(const std::string& eWindowName) {
    return dynamic_cast<T*>(Open(eWindowName));
  }
  // Open or hidden; null when it is neither.
  template <class T>
  T* Find(const std::string& eWindowName) const {
    return dynamic_cast<T*>(windowDic_.Find(eWindowName));
  }

  // Close hides a window and Recycle destroys it.
  void Close(const std::string& eWindowName) { windowDic_.Close(eWindowName); }
  void Recycle(const std::string& eWindowName) { windowDic_.Recycle(eWindowName); }
  void CloseAndRecycle(const std::string& eWindowName);
  void CloseAll();
  // Also refuses to open any until the next Init.
  void Clear();

  // Empty when there is no such scene.
  Template GetRes(const std::string& eWindowName);

 private:
  void Build(const std::string& eWindowName);

  bool isInit_ = false;
  ScreenRegistry windowDic_{"窗口"};
};
