#pragma once

#include <map>

#include "engine/controls/Button.h"
#include "engine/motion/Tween.h"

enum class UIClickTweenType { None, PressShrink };
SCENE_ENUM(UIClickTweenType, None, PressShrink);

enum class UIStandby { None, Breath, ShakeRotate };
SCENE_ENUM(UIStandby, None, Breath, ShakeRotate);

enum class UIAppear { None, Expand };
SCENE_ENUM(UIAppear, None, Expand);

enum class UIButtonTweenType { OnDown, OnUp, Standby, Appear };

// The screens' button: it shrinks while pressed, and can pop in and idle. It moves in real time, so
// it works while the game is paused. Unlike a Button, it clicks even when it is not interactable.
class UIButton : public Selectable {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

  // Builds the tweens, all paused, unless they are built already.
  void InitTweeners();
  // Plays a tween from its start, unless it is playing; true if so. `callOnComplete` is one of this
  // button's events, invoked when the tween ends, or at once when there is no such tween.
  bool TryPlayTweener(UIButtonTweenType tweenerType, const Event<>* callOnComplete = nullptr);
  void TryPauseTweener(UIButtonTweenType tweenerType);
  // Does nothing while the button is disabled.
  void ChangeStandbyEffect(UIStandby standby);

  // Ends after the next click. It looks every `checkDeltaTime` seconds; 0 for each physics step.
  Routine IWaitUntilClick(bool completeIfInvisible, float checkDeltaTime = 0);
  // The sound is PlaySoundOnClick's business.
  void PlayButtonSound() {}

  Event<> onClick;
  Event<> onDown, onUp;  // When the tween of the press, or of the release, has ended.
  UIClickTweenType _UIClickTweenType = UIClickTweenType::PressShrink;
  UIStandby _StandbyEffect = UIStandby::None;
  UIAppear _AppearEffect = UIAppear::None;
  OptionalRef<Node> _TweenNode;   // What is scaled and turned; by default the button's own node.
  float _PressShrinkTime = 0.1f;  // Seconds.

  bool _Inited = false;  // Whether the tweens are built.
  bool _IsDown = false;

  SCENE_FIELDS(onClick, onDown, onUp, _UIClickTweenType, _StandbyEffect, _AppearEffect, _TweenNode,
               _PressShrinkTime);

 private:
  void Press();
  void LetGo();
  void BuildClickTweens();
  void BuildStandbyTween();
  void BuildAppearTween();
  Tween ShakeTween();
  void Keep(UIButtonTweenType slot, Tween tween);

  // The animated node at rest: its local scale, and its angle in the world.
  Vec2 _ScaleBase{1};
  float _AngleBase = 0;
  std::map<UIButtonTweenType, Tween> _ActiveTweens;
  bool _WaitUntilClickFlag = false;
  bool _isPointerDown = false;
};
