#pragma once

#include <vector>

#include "engine/scene/Node.h"

enum class StackDirection { Row, Column };
SCENE_ENUM(StackDirection, Row, Column);

// Lines up its node's active children, from the left or from the top, whatever their scale. It
// moves them only when the arrangement changes, so in between they may be animated or dragged.
class Stack : public Component {
 public:
  void Awake() override;
  // Puts every child in its place now, rather than at the end of the frame.
  void Rebuild();

  StackDirection direction = StackDirection::Row;
  float spacing = 0;
  Vec2 padding{0};   // On each side.
  Vec2 align{0.5f};  // Where the children gather: from 0 (left, bottom) to 1 (right, top).
  // Gives each child the size that its graphic prefers. Texts wrap at a column's width, and give
  // way in a row that is too long.
  bool sizeChildren = false;
  bool fitWidth = false;  // The node takes the size of its content.
  bool fitHeight = false;
  bool reversed = false;  // The last child comes first, as in a row that is read from the right.

  SCENE_FIELDS(direction, spacing, padding, align, sizeChildren, fitWidth, fitHeight, reversed);

 private:
  friend class Layout;

  struct Slot {
    Node* node;
    Vec2 size;
    Vec2 corner{0};  // Bottom left.
    bool operator==(const Slot&) const = default;
  };

  void Arrange();
  std::vector<Slot> Measure();
  void SqueezeTexts(std::vector<Slot>& slots) const;
  Vec2 ContentSize(const std::vector<Slot>& slots) const;
  void Place(std::vector<Slot>& slots) const;

  std::vector<Slot> arranged_;  // Only compared: its nodes may be gone.
};

// On a child of a stack that sizes its children: the sides that are not 0 replace those of the size
// that its graphic prefers.
class LayoutElement : public Component {
 public:
  Vec2 size{0};

  SCENE_FIELDS(size);
};

class Layout {
 public:
  // The engine's: arranges every enabled stack, late in the frame.
  static void Step();
  // Rebuilds the stacks at and below `object` now, the innermost first.
  static void Rebuild(const SceneObject* object);
};
