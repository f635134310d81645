#pragma once

#include "engine/controls/Button.h"
#include "engine/widgets/Canvas.h"

// How a dragged node follows the finger. The "delta" modes keep the offset at which it was gripped;
// both of the one-axis delta modes slide sideways.
enum class TypeDrag {
  All,
  X_axis,
  Y_axis,
  Limit,
  All_delta,
  Delay,
  ComeBackFirstPos,
  All_delta_X,
  All_delta_Y
};
SCENE_ENUM(TypeDrag, All, X_axis, Y_axis, Limit, All_delta, Delay, ComeBackFirstPos, All_delta_X,
           All_delta_Y);

// Moves its node with a finger. A PointerRelay calls its steps; the `drag:` shorthand wires one.
class DragUI : public Component {
 public:
  void Start() override;

  // Whatever the argument, the node's image stops taking touches.
  void SetActiveDrag(bool isActive);
  // The node's image takes touches exactly when it may be dragged.
  void SetActiveDragNew(bool isActive);

  // Despite its name, bound to the press: notes where the node is gripped.
  void OnDrop();
  void OnBeginDrag();
  void OnDrag();
  void EndDrag();

  TypeDrag typeDrag = TypeDrag::All;
  bool isCanActive = true;  // Whether it may be dragged.
  bool isDraging = false;
  Vec2 posStart{0};  // In the world, when the drag began.

 private:
  Vec2 PointerInWorld() const;
  Vec2 Destination(Vec2 pointer) const;
  void SetButtonInteractable(bool interactable);

  OptionalRef<Canvas> parentCanvasOfImageToMove;
  OptionalRef<Button> button;
  OptionalRef<Node> limit_TopRight, limit_BotLeft;  // The corners of the area in Limit mode.
  Vec2 dir{0};                                      // From the finger to the node.
  float timer = 0;                                  // Seconds of dragging, in Delay mode.

  SCENE_FIELDS(typeDrag, isCanActive, parentCanvasOfImageToMove, button, limit_TopRight,
               limit_BotLeft);
  SCENE_METHODS(OnDrop, OnBeginDrag, OnDrag, EndDrag, SetActiveDrag, SetActiveDragNew);
};
