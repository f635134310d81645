#pragma once

#include <functional>
#include <string>

#include "engine/widgets/Canvas.h"
#include "ui/root/UIFloatText.h"

// The root of the interface, on the node of the root canvas: where windows and popups go, the
// toast, and what is known of the screen's shape.
class UIMgr : public Component {
 public:
  // Null until it has woken.
  static UIMgr* Instance();

  // These are settled by Init. Until then the aspect (width over height) is 0.
  static float ScreenAspect();
  static bool IsNotch() { return ScreenAspect() <= 0.5f; }
  static bool IsPad();
  static Vec3 FullScreenScale();
  static Vec3 FullScreenSize();

  // The toast. It replaces one that is still showing.
  static void ShowMessageCenter(const std::string& message, float scale);

  void Awake() override;
  // Binds the root canvas to the camera on the node "UICamera", and adapts both to the screen.
  void Init();
  void ScreenAdapt();
  void SetCameraSize(Camera* camera, bool isPad) const;

  Camera* uiCamera() const { return uiCamera_; }
  Camera* sceneCamera() const { return uiCamera_; }
  Canvas* mRootCanvas() const { return node()->Get<Canvas>(); }
  void SetUICanTouch(bool canTouch) { _Block->SetActive(!canTouch); }

  // Slides the curtain down and then runs `middle`; HideTrans slides it up again.
  void PlayTrans(std::function<void()> middle);
  void HideTrans();

  Ref<Node> m_WindowContent, m_PopContent;
  OptionalRef<Node> popMask;  // A child of m_PopContent, with a CanvasGroup.
  OptionalRef<UIFloatText> uiFloatText;
  Ref<Node> _Block;              // Swallows all touches while it is active.
  Ref<Node> transitionImg;       // The curtain.
  float time = 1;                // Seconds for one slide of the curtain.
  Vec2 m_ScreenSize{640, 1138};  // In pixels, from Init on.

  SCENE_FIELDS(m_WindowContent, m_PopContent, popMask, uiFloatText, _Block, transitionImg, time);

 private:
  void AdaptCanvas(Vec2 screen);

  Ref<Camera> uiCamera_;
};
