/*
 * Arranges children in rows and columns. Each pass measures the children, inner stacks first,
 * squeezes texts if a row is too long, fits the node to its content and only then places the
 * slots, as placing reads the node's final size. The result is written to the children only if it
 * differs from the last one.
 */
#include "engine/widgets/Stack.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/widgets/Text.h"

REGISTER_COMPONENT(Stack);
REGISTER_COMPONENT(LayoutElement);

namespace {

struct Stacks {
  // Stacks join in Awake; Layout::Step drops those whose reference has become empty.
  std::vector<Ref<Stack>> awake;
};

Vec2 WantedSize(const Node& child, float maxWidth) {
  const LayoutElement* element = child.Get<LayoutElement>();
  const Vec2 fixed = element ? element->size : Vec2(0);
  Graphic* graphic = child.Get<Graphic>();
  // A fixed width is also the width at which the graphic is measured, so a text's height matches
  // its wrapping there.
  const Vec2 own =
      graphic ? graphic->PreferredSize(fixed.x > 0 ? fixed.x : maxWidth) : child.Size();
  return {fixed.x > 0 ? fixed.x : own.x, fixed.y > 0 ? fixed.y : own.y};
}

}  // namespace

void Stack::Awake() { RunState<Stacks>().awake.push_back(this); }

void Stack::Rebuild() {
  // With nothing to compare against, children that were moved since are put back even if the slots
  // come out the same.
  arranged_.clear();
  Arrange();
}

void Stack::Arrange() {
  std::vector<Slot> slots = Measure();
  if (direction == StackDirection::Row && sizeChildren && !fitWidth) SqueezeTexts(slots);
  if (fitWidth || fitHeight) {
    const Vec2 fitted = ContentSize(slots) + 2.f * padding;
    SetSize({fitWidth ? fitted.x : Size().x, fitHeight ? fitted.y : Size().y});
  }
  Place(slots);
  // One changed slot is enough to set every child again.
  if (slots == arranged_) return;
  for (const Slot& slot : slots) {
    slot.node->SetSize(slot.size);
    slot.node->SetLocalPosition(slot.corner + slot.size * slot.node->rect.pivot);
  }
  arranged_ = std::move(slots);
}

std::vector<Stack::Slot> Stack::Measure() {
  const bool wraps = direction == StackDirection::Column && !fitWidth;
  // 0 means no limit. A column that fits its width to its content has no width yet at which to
  // wrap.
  const float maxWidth = wraps ? std::max(Size().x - 2 * padding.x, 0.f) : 0;
  std::vector<Slot> slots;
  for (Node* child : node()->Children()) {
    if (!child->ActiveSelf() || child->IsDoomed()) continue;
    // The inner stack may resize its own node, which has to happen before that node is measured.
    if (Stack* inner = child->Get<Stack>(); inner && inner->Enabled()) inner->Arrange();
    slots.push_back({child, sizeChildren ? WantedSize(*child, maxWidth) : child->Size()});
  }
  if (reversed) std::ranges::reverse(slots);
  return slots;
}

// A text that gets less than it asks for shrinks to fit.
void Stack::SqueezeTexts(std::vector<Slot>& slots) const {
  const float excess = ContentSize(slots).x + 2 * padding.x - Size().x;
  if (excess <= 0 || Size().x <= 0) return;
  float textWidth = 0;
  for (const Slot& slot : slots) textWidth += slot.node->Get<Text>() ? slot.size.x : 0;
  // The texts cannot give up more than they have; the factor below would reach 0 or less.
  if (textWidth <= excess) return;
  for (Slot& slot : slots) {
    // Texts of 100 and 200 beside an icon of 60 in a room of 300 are 60 over, so they shrink by a
    // fifth to 80 and 160.
    if (slot.node->Get<Text>()) slot.size.x *= 1 - excess / textWidth;
  }
}

Vec2 Stack::ContentSize(const std::vector<Slot>& slots) const {
  // Without this, the unsigned size() - 1 would wrap round.
  if (slots.empty()) return {0, 0};
  Vec2 sum(spacing * (slots.size() - 1));
  Vec2 largest(0);
  for (const Slot& slot : slots) {
    sum += slot.size;
    largest = glm::max(largest, slot.size);
  }
  return direction == StackDirection::Row ? Vec2(sum.x, largest.y) : Vec2(largest.x, sum.y);
}

void Stack::Place(std::vector<Slot>& slots) const {
  const Rect room = OwnRect().Grown(-padding);
  const auto aligned = [&](Vec2 size) { return room.min + (room.Size() - size) * align; };
  const Vec2 content = ContentSize(slots);
  Vec2 next = aligned(content) + Vec2(0, content.y);  // The top left corner of what remains.
  for (Slot& slot : slots) {
    slot.corner = direction == StackDirection::Row
                      ? Vec2(next.x, aligned(slot.size).y)
                      : Vec2(aligned(slot.size).x, next.y - slot.size.y);
    // Moves right and down at once; a row reads only x and a column only y.
    next += (slot.size + spacing) * Vec2(1, -1);
  }
}

void Layout::Step() {
  std::vector<Ref<Stack>>& stacks = RunState<Stacks>().awake;
  std::erase_if(stacks, [](const Ref<Stack>& stack) { return !stack; });
  for (Stack* stack : stacks) {
    if (stack->IsActiveAndEnabled()) Debug::Guarded([stack] { stack->Arrange(); });
  }
}

void Layout::Rebuild(const SceneObject* object) {
  if (!object) ThrowEmptyRef();
  // Children go first, so that the stack here measures sizes that are already settled.
  for (const Node* child : object->node()->Children()) {
    if (child->ActiveSelf()) Rebuild(child);
  }
  if (Stack* stack = object->node()->Get<Stack>(); stack && stack->Enabled()) stack->Rebuild();
}
