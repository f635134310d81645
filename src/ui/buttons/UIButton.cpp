/*
 * Turns pointer input into tweens and events, with _ActiveTweens holding one tween for each kind
 * of movement that the settings call for. Enabling builds the tweens and plays Appear or, without
 * it, Standby. Disabling kills them, so the next enabling starts afresh from the scale and angle
 * that Awake noted. A click also sets a flag, which IWaitUntilClick polls.
 */
#include "ui/buttons/UIButton.h"

#include <utility>

REGISTER_COMPONENT(UIButton);

using enum UIButtonTweenType;

void UIButton::Awake() {
  Selectable::Awake();
  if (!_TweenNode) _TweenNode = node();
  // Read before the tweens move the node, since they are built from these values.
  _ScaleBase = _TweenNode->LocalScale();
  _AngleBase = _TweenNode->Angle();
}

void UIButton::OnEnable() {
  Selectable::OnEnable();
  InitTweeners();
  if (!TryPlayTweener(Appear)) TryPlayTweener(Standby);
}

void UIButton::OnDisable() {
  Selectable::OnDisable();
  // The map is emptied before the first kill, so nothing that runs meanwhile can find a dying
  // tween in it.
  for (const auto& [slot, tween] : std::exchange(_ActiveTweens, {})) tween.Kill();
  _Inited = false;
  // Hidden under a finger, it never hears the release.
  LetGo();
}

bool UIButton::Handles(PointerEventType type) const {
  return type == PointerEventType::Exit || Selectable::Handles(type);
}

void UIButton::OnPointer(const PointerEvent& event) {
  switch (event.type) {
    case PointerEventType::Down:
      Press();
      break;
    case PointerEventType::Up:
      TryPlayTweener(OnUp, &onUp);
      LetGo();
      break;
    case PointerEventType::Exit:
      LetGo();
      break;
    case PointerEventType::Click:
      onClick.Invoke();
      _WaitUntilClickFlag = true;
      break;
    default:
      break;
  }
}

void UIButton::Press() {
  if (std::exchange(_isPointerDown, true)) return;
  TryPlayTweener(OnDown, &onDown);
  _IsDown = true;
}

void UIButton::LetGo() { _isPointerDown = _IsDown = false; }

bool UIButton::TryPlayTweener(UIButtonTweenType tweenerType, const Event<>* callOnComplete) {
  if (!_Inited) return false;
  const auto complete = [callOnComplete] {
    if (callOnComplete) callOnComplete->Invoke();
  };
  const auto slot = _ActiveTweens.find(tweenerType);
  if (slot == _ActiveTweens.end()) {
    // With UIClickTweenType::None there is no OnDown tween, so onDown fires at once. When the
    // tween is already playing, the return below drops the callback.
    complete();
    return false;
  }
  if (slot->second.IsPlaying()) return false;
  slot->second.Then(complete).Restart();
  return true;
}

void UIButton::TryPauseTweener(UIButtonTweenType tweenerType) {
  const auto slot = _ActiveTweens.find(tweenerType);
  if (slot != _ActiveTweens.end()) slot->second.Pause();
}

void UIButton::ChangeStandbyEffect(UIStandby standby) {
  if (!_Inited) return;
  if (const auto old = _ActiveTweens.extract(Standby)) old.mapped().Kill();
  _StandbyEffect = standby;
  BuildStandbyTween();
  TryPlayTweener(Standby);
}

Routine UIButton::IWaitUntilClick(bool completeIfInvisible, float checkDeltaTime) {
  if (checkDeltaTime <= 0) checkDeltaTime = Time::kFixedDelta;
  // The routine is someone else's, and may outlive the button.
  const Ref<UIButton> self = this;
  for (_WaitUntilClickFlag = false; !_WaitUntilClickFlag;) {
    co_await Seconds(checkDeltaTime);
    // A destroyed button must leave by this break, because the loop's own condition would read its
    // flag.
    if (!self || (completeIfInvisible && !ActiveInHierarchy())) break;
  }
}
