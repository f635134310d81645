#pragma once

#include <string>

#include "ui/windows/ScreenBase.h"

// The root component of a full-screen window, which WindowMgr builds from the scene "UI/" + name.
class WindowBase : public ScreenBase {
 public:
  virtual void Init() {}       // Once, when it has been built.
  virtual void Open() {}       // On every open, once it is active.
  virtual void RefreshUI() {}  // After each Open.
  void Close() override;

  std::string eWindowName;  // What the manager knows it by.
};
