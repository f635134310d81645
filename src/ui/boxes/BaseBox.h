#pragma once

#include <functional>
#include <string_view>
#include <utility>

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
    Kept<Box>& kept = RunState<Kept<Box>>();
    if (!kept.instance) kept.instance = Build(path)->Get<Box>();
    kept.asleep = false;
    kept.instance->BaseBox::Show();  // An override may choose a form, which is up to the caller.
    return kept.instance;
  }
  // Builds the one Box hidden and asleep, unless it is there already, so that a later ShowInstance
  // only wakes it: none of its components runs before then.
  template <class Box>
  static void BuildInstanceAhead(std::string_view path) {
    Kept<Box>& kept = RunState<Kept<Box>>();
    if (kept.instance) return;
    kept.instance = BuildAsleep(path)->Get<Box>();
    kept.asleep = true;
  }
  // Has the workers rasterise the Box built ahead as it will be at rest, its labels in the current
  // language.
  template <class Box>
  static void DrawInstanceAhead() {
    const Kept<Box>& kept = RunState<Kept<Box>>();
    if (kept.asleep && kept.instance) DrawAheadAtRest(*kept.instance->node());
  }
  // Destroys the Box if it was built ahead and has not been shown since.
  template <class Box>
  static void DropInstanceAhead() {
    Kept<Box>& kept = RunState<Kept<Box>>();
    if (!std::exchange(kept.asleep, false)) return;
    if (kept.instance) kept.instance->node()->Destroy();
    kept.instance = nullptr;
  }

  // Each time that it is shown: DoAppear, then OnStart.
  virtual void DoAppear();
  virtual void OnStart();
  // As it begins to close: the place for the close animation.
  virtual void ActionDoOff() {}
  // The usual close animation, which takes kAnimSeconds.
  Tween ShrinkPanel();

 private:
  template <class Box>
  struct Kept {
    Ref<Box> instance;
    bool asleep = false;  // Built ahead and not yet shown.
  };

  static Node* Build(std::string_view path);
  static Node* BuildAsleep(std::string_view path);
  static void DrawAheadAtRest(Node& box);

  Tween panelTween_;
  bool isShrunk_ = false;
};
