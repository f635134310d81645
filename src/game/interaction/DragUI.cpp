/*
 * Moves a node by steps that arrive from outside: the press stores the grip offset, the start of
 * the drag stores the position to return to, each drag step moves the node, and the end settles
 * it. The drag type decides where a step leads. An attached button is switched off during most
 * drags, so that a release does not count as a click.
 */
#include "game/interaction/DragUI.h"

#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "game/data/StringHelper.h"

REGISTER_COMPONENT(DragUI);

namespace {

constexpr float kDelaySeconds = 0.1f;

}  // namespace

void DragUI::Start() {
  // The canvas supplies the camera that turns the pointer into world coordinates. Without one,
  // presses and drag steps do nothing.
  if (!parentCanvasOfImageToMove) parentCanvasOfImageToMove = node()->GetInParent<Canvas>();
  if (!button) button = node()->Get<Button>();
}

void DragUI::SetActiveDrag(bool isActive) {
  // This call also clears `isCanActive`, so the flag must be set after it.
  SetActiveDragNew(false);
  isCanActive = isActive;
}

void DragUI::SetActiveDragNew(bool isActive) {
  isCanActive = isActive;
  if (Image* image = node()->Get<Image>()) image->raycastTarget = isActive;
}

void DragUI::OnDrop() {
  if (!isCanActive || !parentCanvasOfImageToMove) return;
  StringHelper::LogInColor("OnDrop", ColorString::yellow);
  // A drag switches the button off except in Delay mode, so a new press switches it on again.
  SetButtonInteractable(true);
  // Added to the pointer later, this keeps the grip. A node at x = 5 gripped at 5.3 gives -0.3,
  // and a finger at 7 then puts it at 6.7.
  dir = Position() - PointerInWorld();
  if (Name() == "Scale") Debug::Info("({}, {})", dir.x, dir.y);
}

void DragUI::OnBeginDrag() {
  timer = 0;
  posStart = Position();
}

void DragUI::OnDrag() {
  if (!isCanActive || !parentCanvasOfImageToMove) return;
  const bool delayed = typeDrag == TypeDrag::Delay;
  SetButtonInteractable(delayed);  // Letting go of a drag is not a tap.
  isDraging = true;
  // In Delay mode the node stays put until the drag steps add up to 0.1 seconds, then goes to the
  // finger. `OnBeginDrag` restarts the count.
  timer += Time::Delta();
  if (!delayed || timer >= kDelaySeconds) SetPosition(Destination(PointerInWorld()));
}

void DragUI::EndDrag() {
  if (!isCanActive) return;
  StringHelper::LogInColor("EndDrag", ColorString::yellow);
  SetButtonInteractable(true);
  isDraging = false;
  if (typeDrag == TypeDrag::ComeBackFirstPos) SetPosition(posStart);
}

Vec2 DragUI::PointerInWorld() const {
  return parentCanvasOfImageToMove->EventCamera()->ScreenToWorldPoint(Input::PointerPosition());
}

Vec2 DragUI::Destination(Vec2 pointer) const {
  switch (typeDrag) {
    case TypeDrag::X_axis:
      // These modes ignore the grip offset, so the node's coordinate on the free axis becomes the
      // finger's.
      return {pointer.x, Position().y};
    case TypeDrag::Y_axis:
      return {Position().x, pointer.y};
    case TypeDrag::Limit:
      // Needs both corners, with the bottom-left one no greater than the other on either axis.
      return glm::clamp(pointer, limit_BotLeft->Position(), limit_TopRight->Position());
    case TypeDrag::All_delta:
      return pointer + dir;
    case TypeDrag::All_delta_X:
    case TypeDrag::All_delta_Y:
      return {pointer.x + dir.x, Position().y};
    // All, Delay and ComeBackFirstPos put the node right at the finger; they differ in when it
    // moves and where it ends.
    default:
      return pointer;
  }
}

void DragUI::SetButtonInteractable(bool interactable) {
  if (button) button->interactable = interactable;
}
