#include "engine/window/phone/Spot.h"

#include "engine/controls/Button.h"
#include "engine/controls/PointerDispatch.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HitTest.h"

namespace {

// Of the canvases, the outermost one that takes a touch at `point`.
Node* RootAt(Vec2 point) {
  const Node* touched = PointerDispatch::TouchedAt(point);
  return touched ? touched->GetInParent<Canvas>()->RootCanvas()->node() : nullptr;
}

}  // namespace

Spot::Spot(Vec2 point) : point_(point), root_(RootAt(point)) {
  if (const Graphic* top = HitTest(point, [](Graphic&) { return true; })) {
    pressed_ = top->node();
    wasEmpty_ = false;
  }
  const Node* touched = PointerDispatch::TouchedAt(point);
  if (const Button* button = touched ? touched->GetInParent<Button>() : nullptr) {
    button_ = button->node();
    wasButton_ = true;
  }
}

bool Spot::IsLost() const { return (!wasEmpty_ && !pressed_) || root_ != RootAt(point_); }

// A button that has only moved aside is still there to be pressed, as a finger on the phone would
// find it; one that has gone, or that a popup or another screen covers, is not.
bool Spot::HasLostItsButton() const {
  if (!wasButton_) return false;
  const Node* rootNow = RootAt(point_);
  return !button_ || !button_->ActiveInHierarchy() || (rootNow && rootNow != root_);
}
