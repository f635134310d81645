#include "ui/localization/RightToLeft.h"

#include "engine/widgets/Image.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(RightToLeft);

namespace {

float Across(float fraction) { return 1 - fraction; }

// Its place about the middle of its parent. Doing it twice puts it back.
void MirrorPlace(Node* node) {
  RectTransform& rect = node->rect;
  const float anchorMin = rect.anchorMin.x;
  rect.anchorMin.x = Across(rect.anchorMax.x);
  rect.anchorMax.x = Across(anchorMin);
  rect.pivot.x = Across(rect.pivot.x);
  rect.anchoredPosition.x = -rect.anchoredPosition.x;
  Image* image = node->Get<Image>();
  if (!image) return;
  if (image->fillMethod == FillMethod::Left) {
    image->fillMethod = FillMethod::Right;
  } else if (image->fillMethod == FillMethod::Right) {
    image->fillMethod = FillMethod::Left;
  }
}

}  // namespace

void RightToLeft::Awake() {
  Follow();
  Localization::OnLocalize().AddListener(this, [this] { Follow(); });
}

void RightToLeft::Follow() {
  if (Localization::IsRightToLeft() == mirrored_) return;
  mirrored_ = !mirrored_;
  for (Node* child : node()->Children()) MirrorPlace(child);
  if (!turn) return;
  node()->rect.scale.x = -node()->rect.scale.x;
  node()->rect.angle = -node()->rect.angle;
}
