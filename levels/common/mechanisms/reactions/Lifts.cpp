/*
 * Turns the start and end of a drag into one scale tween and a shadow switch, with held_ dropping
 * repeats.
 */
#include "levels/common/mechanisms/reactions/Lifts.h"

#include "engine/widgets/Image.h"

REGISTER_COMPONENT(Lifts);

namespace {

constexpr float kSeconds = 0.1f;

}  // namespace

bool Lifts::Handles(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::EndDrag;
}

void Lifts::OnPointer(const PointerEvent& event) {
  const bool lift = event.type == PointerEventType::BeginDrag;
  if (lift == held_) return;
  held_ = lift;
  // Finishes a settling tween before rest_ is read, or a quick second pickup would take a
  // half-swollen size for rest.
  grow_.Complete();
  Image* image = node()->Get<Image>();
  if (lift) {
    rest_ = node()->LocalScale();
    shadow_ = image && image->shadow;
  }
  grow_ = tween::Scale(node(), lift ? rest_ * swell : rest_, kSeconds);
  if (image) image->shadow = !lift && shadow_;
}
