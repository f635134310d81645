#pragma once

#include "engine/widgets/Graphic.h"

// Where a partly filled image grows from. The radial fills start at the top.
enum class FillMethod { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
SCENE_ENUM(FillMethod, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

// A picture, or without one a plain box. A node that has no size takes the picture's own on waking.
class Image : public Graphic {
 public:
  void Draw(Painter& painter, const Rect& rect) override;
  void SetNativeSize();

  Sprite sprite;
  bool preserveAspect = true;  // False: the picture is stretched over the rectangle.
  float border = 0;            // Nine-slice: a rim of the picture that keeps its size.
  float radius = 0;            // Of a plain box's corners.
  float lip = 0;               // A darker edge of this height shows below a plain box.
  bool shadow = false;         // A soft shadow on the ground beneath the picture.
  float fillAmount = 1;        // The share that is drawn.
  FillMethod fillMethod = FillMethod::Clockwise;

  SCENE_FIELDS(sprite, preserveAspect, border, radius, lip, shadow, fillAmount, fillMethod);
};
