#pragma once

#include "engine/scene/Node.h"

// Looks at the world from its node's position and fills the screen.
class Camera : public Component {
 public:
  // The camera whose node is tagged "MainCamera", or null.
  static Camera* Main();

  // The world rectangle on the screen.
  Rect View() const;
  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Point(world); }
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse().Point(screen); }

  float orthographicSize = 5;  // Half the height of the view, in world units.
  // If given, it replaces that: the view is the least that holds a rectangle of this size.
  std::optional<Vec2> fitSize;
  Color background;  // The main camera's fills the screen.

  SCENE_FIELDS(orthographicSize, fitSize, background);
};
