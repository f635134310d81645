#include "levels/common/mechanisms/drags/Keep.h"

#include <optional>

#include "levels/common/mechanisms/drags/DropTests.h"

REGISTER_COMPONENT(KeptInside);
REGISTER_COMPONENT(GlidesHome);

namespace {

constexpr float kSpare = 1e-3f;  // World units: closer than this to a wall is against it.

}  // namespace

// For each area, the span of positions at which the node's rectangle lies inside it; the node goes
// to the nearest point of any span that it fits.
void KeptInside::LateUpdate() {
  if (drag_ && !drag_->isCanActive) return;
  const Vec2 at = Position();
  const Rect box = WorldBox(this);
  std::optional<Vec2> kept;
  bool hasRoom = false;
  for (const Ref<Node>& area : areas) {
    const Rect room = WorldBox(area);
    const Vec2 least = room.min + (at - box.min);
    const Vec2 most = room.max - (box.max - at);
    if (least.x > most.x || least.y > most.y) continue;
    const Vec2 inside = glm::clamp(at, least, most);
    if (!kept || glm::distance(inside, at) < glm::distance(*kept, at)) kept = inside;
    hasRoom = hasRoom || (glm::all(glm::greaterThan(at, least + kSpare)) &&
                          glm::all(glm::lessThan(at, most - kSpare)));
  }
  if (!kept) return;
  if (*kept != at) SetPosition(*kept);
  const bool touching = !hasRoom;
  if (touching && !touching_ && drag_ && drag_->isDraging) onBump.Invoke();
  touching_ = touching;
}

void GlidesHome::Start() {
  drag_ = node()->Get<DragUI>();
  home_ = LocalPosition();
}

void GlidesHome::Update() {
  if (!MayMove()) glide_.Kill();
}

bool GlidesHome::Handles(PointerEventType type) const {
  return type == PointerEventType::BeginDrag || type == PointerEventType::EndDrag;
}

void GlidesHome::OnPointer(const PointerEvent& event) {
  glide_.Kill();
  if (event.type != PointerEventType::EndDrag || !MayMove()) return;
  glide_ = tween::MoveLocal(this, home_, seconds).SetEase(Ease::OutQuad).Then([this] {
    onHome.Invoke();
  });
}
