#include "levels/common/mechanisms/gestures/PinchShort.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(PinchShort);

namespace {

constexpr float kLine = 5;   // The outline's width, in units of the thing at the goal's size.
constexpr float kDash = 14;  // Its dashes and the gaps between them.
constexpr float kGhostAlpha = 0.8f;
// Fingers that come down again this soon after two were lifted take a new grip on the same pinch,
// as the window's mouse wheel does at the end of its reach while it is still turning; a longer gap
// lets it go. A thing let go short thus answers a pinch of the wheel once, as one of two fingers.
constexpr float kRegripSeconds = 0.15f;

int FingersDown() {
  const std::vector<Touch>& touches = Input::Touches();
  return static_cast<int>(std::count_if(touches.begin(), touches.end(),
                                        [](const Touch& touch) { return touch.IsDown(); }));
}

// A dashed oval of ink that fills `size`, with a lining of paper that keeps it plain on dark
// ground, and a faint paper inside when it is drawn behind the thing.
Sprite Outline(Vec2 size, float goal, bool filled) {
  const float line = kLine / goal, dash = kDash / goal;
  const float rx = size.x / 2 - line, ry = size.y / 2 - line;
  const std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
      R"(<ellipse cx="{2}" cy="{3}" rx="{4}" ry="{5}" fill="{6}" fill-opacity="0.35")"
      R"( stroke="#FFF8EA" stroke-width="{7}"/>)"
      R"(<ellipse cx="{2}" cy="{3}" rx="{4}" ry="{5}" fill="none" stroke="#2E2A47")"
      R"( stroke-width="{8}" stroke-linecap="round" stroke-dasharray="{9} {10}"/></svg>)",
      size.x, size.y, size.x / 2, size.y / 2, rx, ry, filled ? "#FFF8EA" : "none", line * 1.8f,
      line, dash, dash * 0.8f);
  return Sprite::FromSvg(
      fmt::format("pinch_goal_{:.0f}x{:.0f}_{:.2f}{}", size.x, size.y, goal, filled ? "f" : ""),
      svg);
}

}  // namespace

void PinchShort::Start() {
  start_ = node()->LocalScale().x;
  if (ghost && node()->Parent()) MakeGhost();
}

void PinchShort::OnDisable() {
  breath_.Complete();
  fade_.Complete();
}

void PinchShort::Update() {
  if (FingersDown() == 2) {
    liftedSeconds_ = 0;
    if (pinching_) return;
    breath_.Complete();  // Back to where the last pinch left it, for the new one to go on from.
    fade_.Complete();
    pinching_ = true;
    pressed_ = node()->LocalScale().x;
  } else if (pinching_ && (liftedSeconds_ += Time::Delta()) >= kRegripSeconds) {
    pinching_ = false;
    const float scale = node()->LocalScale().x;
    if (scale != pressed_ && IsShort(scale)) Breathe();
  }
}

bool PinchShort::IsShort(float scale) const { return (scale - start_) * (goal - scale) > 0; }

// Out and back along one arch of a sine, keeping the node's proportions.
void PinchShort::Breathe() {
  const Vec2 rest = node()->LocalScale();
  const float gap = goal - rest.x;
  const float reach = std::copysign(std::min(std::abs(gap) * share, rest.x * most), gap);
  breath_ = tween::Value(this, 0, 1, seconds, [this, rest, reach](float t) {
              const float swell = reach * std::sin(std::numbers::pi_v<float> * t);
              SetLocalScale(rest * ((rest.x + swell) / rest.x));
            }).SetEase(Ease::Linear);
  if (ghost_) ShowGhost(gap > 0);
}

void PinchShort::MakeGhost() {
  ghost_ = Node::Create(node()->name + "_goal", node()->Parent(), false);
  ghostImage_ = ghost_->Add<Image>();
  ghostImage_->preserveAspect = false;
  ghostImage_->raycastTarget = false;
}

// It fades in quickly, stays while the thing breathes, and fades out slowly.
void PinchShort::ShowGhost(bool growing) {
  const Vec2 size = ghostSize.x > 0 ? ghostSize : node()->OwnRect().Size();
  ghostImage_->sprite = Outline(size, goal, growing);
  ghostImage_->color = Color{1, 1, 1, 0};
  FollowGhost(growing);
  ghost_->SetActive(true);
  fade_ = tween::Value(this, 0, 1, ghostSeconds,
                       [this, growing](float t) {
                         FollowGhost(growing);
                         const float alpha = std::min({1.f, t / 0.12f, (1 - t) / 0.45f});
                         ghostImage_->color = Color{1, 1, 1, kGhostAlpha * alpha};
                       })
              .SetEase(Ease::Linear)
              .Then([this] { ghost_->SetActive(false); });
}

// At the goal's size where the thing stands, just behind it in its parent, or just in front.
void PinchShort::FollowGhost(bool growing) {
  RectTransform rect = node()->rect;
  if (ghostSize.x > 0) {
    rect.anchorMin = rect.anchorMax = glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot);
    rect.sizeDelta = ghostSize;
    rect.pivot = Vec2(0.5f) - ghostAt / ghostSize;
  }
  const Vec2 scale = node()->LocalScale();
  rect.scale = scale * (goal / scale.x);
  ghost_->rect = rect;
  const int at = node()->SiblingIndex();
  const int mine = ghost_->SiblingIndex();
  if (growing && mine != at - 1) {
    ghost_->SetSiblingIndex(mine < at ? at - 1 : at);
  } else if (!growing && mine != at + 1) {
    ghost_->SetSiblingIndex(mine < at ? at : at + 1);
  }
}
