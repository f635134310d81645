/*
 * Builds dialog boxes from their scenes and scales their panels in and out. Show only activates
 * the node; OnEnable then runs DoAppear and OnStart. Close goes through the BackObj, which calls
 * back to ActionDoOff. Both animations share panelTween_, so starting one must kill the other.
 */
#include "ui/boxes/BaseBox.h"

#include <utility>

#include "engine/templates/Template.h"
#include "engine/widgets/walk/DrawScene.h"
#include "ui/localization/UILocalize.h"

namespace {

Template SceneOf(std::string_view path) {
  const Template scene = Template::Load(path);
  if (!scene) throw SceneError(fmt::format("the dialog box '{}' is missing", path));
  return scene;
}

}  // namespace

Node* BaseBox::Build(std::string_view path) { return SceneOf(path).Instantiate(); }
Node* BaseBox::BuildAsleep(std::string_view path) {
  return SceneOf(path).InstantiateAsleep(nullptr);
}

void BaseBox::DrawAheadAtRest(Node& box) {
  LocalizeAsleep(box);
  DrawAheadAsleepRoot(box);
}

void BaseBox::Awake() {
  if (Canvas* canvas = node()->Get<Canvas>()) {
    canvas->worldCamera = Camera::Main();
    canvas->sortingLayer = SortingLayer::GUI;
  }
}

void BaseBox::OnEnable() {
  if (!isStack) return;
  DoAppear();
  OnStart();
}

void BaseBox::OnDisable() {
  if (isStack && actionCloseBase) std::exchange(actionCloseBase, nullptr)();
}

void BaseBox::OnStart() {
  if (!backObj) backObj = node()->Get<BackObj>();
  // Needed before the first close, or ActionDoOff would not run.
  if (backObj) backObj->actionDoOff = [this] { ActionDoOff(); };
}

void BaseBox::DoAppear() {
  if (!mainPanel) return;
  // A close may have left the panel shrunk, or still be shrinking it.
  if (std::exchange(isShrunk_, false)) mainPanel->SetLocalScale(1);
  panelTween_.Kill();
  if (!isAnim) return;
  mainPanel->SetLocalScale(0);
  // The panel stands at scale 0 here, so its final scale is passed instead.
  DrawAhead(*mainPanel, Vec2(1));
  panelTween_ = tween::Scale(mainPanel, 1, kAnimSeconds).SetEase(Ease::OutBack).Unscaled();
  panelTween_.Then([this] {
    if (actionBoxAppearDone) actionBoxAppearDone();
  });
}

Tween BaseBox::ShrinkPanel() {
  if (!mainPanel) return {};
  // Tells the next DoAppear to restore the scale, even where isAnim is false and nothing would
  // scale the panel back in.
  isShrunk_ = true;
  panelTween_.Kill();
  mainPanel->SetLocalScale(1);
  panelTween_ = tween::Scale(mainPanel, 0, kAnimSeconds).SetEase(Ease::InBack).Unscaled();
  return panelTween_;
}

void BaseBox::Show() {
  // A closing box is still active, and activating it again would not run OnEnable. Hiding it first
  // does.
  if (IsClosing()) SetActive(false);
  SetActive(true);
}

void BaseBox::Close() {
  if (backObj) backObj->DoOff();
}

bool BaseBox::CloseCurrentBox() {
  // The qualified name runs this Close even where a derived box overrides it.
  BaseBox::Close();
  return false;
}

void BaseBox::DestroyBox() {
  if (OnCloseBox) OnCloseBox();
  node()->Destroy();
}
