// How a UIButton moves. Its tweens are built once for each time that it is enabled, and replayed.
#include "ui/buttons/UIButton.h"

using enum UIButtonTweenType;

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kAppearSeconds = 0.5f;

constexpr float kBreathScale = 1.1f;
constexpr float kBreathSeconds = 1;

constexpr float kShakeDegrees = 30;
constexpr float kSwingSeconds = 0.05f;
// Even, so that the yoyo ends at +30 degrees, where the last turn of ShakeTween begins.
constexpr int kSwings = 8;
constexpr float kShakePauseSeconds = 2;

// A tween takes its start when it first plays, which may be in the middle of another. One that is
// replayed must know both its ends.
Tween ScaleBetween(Node* node, Vec2 from, Vec2 to, float seconds) {
  // Runs a share from 0 to 1 and mixes the ends by it: from 1 to 0.95, a share of 0.5 gives 0.975.
  // An ease that passes 1, as OutBack does, carries the scale beyond `to` before it settles.
  return tween::Value(node, 0, 1, seconds,
                      [=](float share) { node->SetLocalScale(glm::mix(from, to, share)); });
}

Tween TurnBetween(Node* node, float from, float to) {
  return tween::Value(node, from, to, kSwingSeconds,
                      [node](float degrees) { node->SetAngle(degrees); });
}

}  // namespace

void UIButton::InitTweeners() {
  if (_Inited) return;
  _Inited = true;
  if (!_TweenNode) _TweenNode = node();
  // A tween killed by OnDisable may have left the node halfway. BuildAppearTween must come later,
  // as it shrinks the node to nothing.
  _TweenNode->SetLocalScale(_ScaleBase);
  _TweenNode->SetAngle(_AngleBase);
  BuildClickTweens();
  BuildStandbyTween();
  BuildAppearTween();
}

void UIButton::Keep(UIButtonTweenType slot, Tween tween) {
  // KeepAlive lets the tween be restarted after it has ended.
  _ActiveTweens[slot] = tween.Unscaled().KeepAlive().Pause();
}

void UIButton::BuildClickTweens() {
  if (_UIClickTweenType != UIClickTweenType::PressShrink) return;
  const Vec2 pressed = _ScaleBase * kPressedScale;
  // Breathing and pressing both write the node's scale, so Standby pauses when the press plays and
  // restarts once the release has brought the scale back to rest.
  Keep(OnDown, ScaleBetween(_TweenNode, _ScaleBase, pressed, _PressShrinkTime).OnPlay([this] {
    TryPauseTweener(Standby);
  }));
  Keep(OnUp, ScaleBetween(_TweenNode, pressed, _ScaleBase, _PressShrinkTime).OnStepComplete([this] {
    TryPlayTweener(Standby);
  }));
}

void UIButton::BuildStandbyTween() {
  if (_StandbyEffect == UIStandby::Breath) {
    Keep(Standby, ScaleBetween(_TweenNode, _ScaleBase, _ScaleBase * kBreathScale, kBreathSeconds)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(-1, LoopType::Yoyo));
  } else if (_StandbyEffect == UIStandby::ShakeRotate) {
    Keep(Standby, ShakeTween().SetLoops(-1));
  }
}

Tween UIButton::ShakeTween() {
  // Takes the short way round: a rest of 350 degrees becomes -10, so the first turn covers 40
  // degrees rather than 320.
  const float rest = DeltaAngle(0, _AngleBase);
  // One round moves for 0.05 + 8 * 0.05 + 0.05 = 0.5 seconds and then rests for 2.
  return tween::Sequence(_TweenNode)
      .Append(TurnBetween(_TweenNode, rest, kShakeDegrees))
      .Append(
          TurnBetween(_TweenNode, kShakeDegrees, -kShakeDegrees).SetLoops(kSwings, LoopType::Yoyo))
      .Append(TurnBetween(_TweenNode, kShakeDegrees, rest))
      .AppendInterval(kShakePauseSeconds);
}

void UIButton::BuildAppearTween() {
  if (_AppearEffect != UIAppear::Expand) return;
  // Otherwise the node could show at full size until the tween's first step.
  _TweenNode->SetLocalScale(0);
  Keep(Appear, ScaleBetween(_TweenNode, Vec2(0), _ScaleBase, kAppearSeconds)
                   .SetEase(Ease::OutBack)
                   .OnStepComplete([this] { TryPlayTweener(Standby); }));
}
