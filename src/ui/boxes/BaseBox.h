#pragma once

#include <functional>
#include <string_view>

#include "engine/base/RunState.h"
#include "engine/motion/Tween.h"
#include "ui/boxes/BackObj.h"

// A dialog box: built once, at the top of the scene, and then only shown and hidden. Its root also
// carries a Canvas and a BackObj. It animates in real time, so it works while the game is paused.
class BaseBox : public Component {
 public:
  using BoxCallbackDelegate = std::function<void()>;

  // How long the panel takes to scale in or out.
  static constexpr float kAnimSeconds = 0.5f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // A box that is still closing starts afresh.
  virtual void Show();
  virtual void Hide() {}
  virtual void Close();
  // Always false.
  virtual bool CloseCurrentBox();
  virtual void OnClickCloseButton() { CloseCurrentBox(); }
  void DestroyBox();
  // From the start of a close until it is next shown.
  bool IsClosing() const { return backObj && backObj->isDoOffed; }

  OptionalRef<Node> mainPanel;   // What scales in and out.
  OptionalRef<BackObj> backObj;  // By default the one on this node.
  bool isAnim = true;            // Whether the panel scales in.
  bool isStack = true;           // False: showing and hiding run none of the steps below.

  BoxCallbackDelegate OnCloseBox;             // Run by DestroyBox.
  std::function<void()> actionCloseBase;      // Once, when it is next hidden.
  std::function<void()> actionBoxAppearDone;  // Whenever the panel has scaled in.

  SCENE_FIELDS(mainPanel, backObj, isAnim, isStack);
  SCENE_METHODS(Close, OnClickCloseButton);

 protected:
  // For a box's Setup: shows the one Box, which is first built from the scene at `path`.
  template <class Box>
  static Box* ShowInstance(std::string_view path) {
    struct Kept {
      Ref<Box> instance;
    };
    Ref<Box>& instance = RunState<Kept>().instance;
    if (!instance) instance = Build(path)->Get<Box>();
    instance->BaseBox::Show();  // An override may choose a form, which is up to the caller.
    return instance;
  }

  // Each time that it is shown: DoAppear, then OnStart.
  virtual void DoAppear();
  virtual void OnStart();
  // As it begins to close: the place for the close animation.
  virtual void ActionDoOff() {}
  // The usual close animation, which takes kAnimSeconds.
  Tween ShrinkPanel();

 private:
  static Node* Build(std::string_view path);

  Tween panelTween_;
  bool isShrunk_ = false;
};
