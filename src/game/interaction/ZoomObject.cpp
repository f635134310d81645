/*
 * Compares the distance between two fingers with that of the frame before and changes the node's
 * scale by the difference, within its limits.
 */
#include "game/interaction/ZoomObject.h"

#include "engine/input/Input.h"

REGISTER_COMPONENT(ZoomObject);

void ZoomObject::Update() {
  const std::vector<Touch>& touches = Input::Touches();
  // A pinch must begin with a finger on the node, but goes on without one while exactly two
  // fingers touch.
  isPinched_ = touches.size() == 2 && (isPinched_ || isEnterInObject);
  if (!isCanZoom || !isPinched_) return;

  const Vec2 gap = touches[0].position - touches[1].position;
  const Vec2 gapBefore = gap - (touches[0].deltaPosition - touches[1].deltaPosition);
  // Positive when the fingers close: from 200 to 180 pixels gives 20, which at a factor of 0.004
  // takes 0.08 off the scale.
  const float closed = glm::length(gapBefore) - glm::length(gap);
  // OnlyZoomIn ignores closing fingers and OnlyZoomOut ignores parting ones.
  if (typeZoom == (closed > 0 ? TypeZoom::OnlyZoomIn : TypeZoom::OnlyZoomOut)) return;
  SetLocalScale(glm::clamp(LocalScale() - closed * scaleFactor, minScale, maxScale));
}
