#pragma once

#include <functional>

#include "engine/controls/PointerHandler.h"
#include "engine/controls/Scrollbar.h"
#include "engine/motion/Tween.h"

// What happens at the ends of the list.
enum class MovementType { Unrestricted, Elastic, Clamped };
SCENE_ENUM(MovementType, Unrestricted, Elastic, Clamped);

// Turns drags, flings and the wheel into one position, in rows from 0 to `totalCount` - 1. It moves
// nothing itself, and runs in real time. Its node needs a graphic, such as a HitArea, to be dragged
// by the gaps between rows.
class Scroller : public PointerHandler {
 public:
  // Along the scroll axis, in the viewport's units.
  float ViewportSize() const;
  float ScrollPosition() const { return position_; }
  // Stops any motion and reports the position.
  void SetScrollPosition(float position);
  // A finger or another motion that takes over cancels `onComplete`.
  void ScrollTo(float position, float seconds, Ease ease = Ease::OutCubic,
                std::function<void()> onComplete = {});

  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;
  void Update() override;

  OptionalRef<Node> viewport;  // Its own node if empty.
  ScrollDirection scrollDirection = ScrollDirection::Vertical;
  MovementType movementType = MovementType::Elastic;
  float scrollSensitivity = 1;  // The rows that a drag across the whole viewport covers.
  bool draggable = true;
  bool snap = false;  // Comes to rest on a whole row.
  OptionalRef<Scrollbar> scrollbar;
  int totalCount = 0;
  Event<float> onValueChanged;

  SCENE_FIELDS(viewport, scrollDirection, movementType, scrollSensitivity, draggable, snap,
               scrollbar);

 private:
  const Node* Viewport() const { return viewport ? viewport.Pointer() : node(); }
  float WithinEnds(float position) const;
  float RowsFor(Vec2 screenDelta) const;
  void Stop();
  void Report(float position);
  void Pull(float rows);
  void TurnWheel(float notches);
  void Coast(float seconds);

  float position_ = 0;
  float velocity_ = 0;  // Rows per second.
  bool isDragged_ = false;
  float lastPosition_ = 0;  // A frame ago, for the speed of a drag.
  Tween animation_;
  float destination_ = 0;  // Of the animation.
};
