#include "ui/localization/RightToLeft.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/localization/Localization.h"

REGISTER_COMPONENT(RightToLeft);

namespace {

float Across(float fraction) { return 1 - fraction; }

template <class T>
void Exchange(T& value, T one, T other) {
  if (value == one) {
    value = other;
  } else if (value == other) {
    value = one;
  }
}

// Its place about the middle of its parent, and the side that its fill or its text starts from.
// Doing it twice puts it back.
void MirrorPlace(Node* node) {
  RectTransform& rect = node->rect;
  const float anchorMin = rect.anchorMin.x;
  rect.anchorMin.x = Across(rect.anchorMax.x);
  rect.anchorMax.x = Across(anchorMin);
  rect.pivot.x = Across(rect.pivot.x);
  rect.anchoredPosition.x = -rect.anchoredPosition.x;
  if (Image* image = node->Get<Image>())
    Exchange(image->fillMethod, FillMethod::Left, FillMethod::Right);
  if (Text* label = node->Get<Text>()) Exchange(label->align, TextAlign::Left, TextAlign::Right);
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
