#pragma once

#include <any>
#include <string>

#include "ui/windows/ScreenBase.h"

// The root component of a popup, which PopMgr builds from a scene. The manager passes no `data`.
class PopBase : public ScreenBase {
 public:
  virtual void Init(const std::any& /*data*/) {}       // Once, when it has been built.
  virtual void Open(const std::any& /*data*/) {}       // On every open, once it is active.
  virtual void RefreshUI(const std::any& /*data*/) {}  // After each Open.
  // While it is built ahead and asleep: fills in what it will show as it opens, as far as it
  // knows, so that that can be rasterised ahead. Waking must show the same.
  virtual void ShowAhead() {}
  void Close() override;

  // Popups have no entry animation in common; these two are for one that brings its own.
  void PlayInAnim() {}
  virtual void OnInAnimEnd() {}

  std::string ePopName;          // What the manager knows it by.
  bool isShowMask = true;        // False: the mask under it is clear, but still swallows touches.
  bool isShowPlayInAnim = true;  // As the last open asked.

  SCENE_FIELDS(isShowMask);
};
