#pragma once

#include "engine/widgets/Fill.h"
#include "engine/widgets/Graphic.h"

// A picture, or without one a plain box. A node that has no size takes the picture's own on waking.
class Image : public Graphic {
 public:
  void Awake() override;
  void Draw(Painter& painter, const Rect& rect) override;
  void SetNativeSize();
  // What it does on waking: a node that has no size takes the picture's own.
  void SizeIfUnsized();
  // The node's rectangle as it will be once this has woken, which may not have happened yet.
  RectTransform RectOnWaking() const;

  Sprite sprite;
  bool preserveAspect = true;  // False: the picture is stretched over the rectangle.
  float border = 0;            // Nine-slice: a rim of the picture that keeps its size.
  float radius = 0;            // Of a plain box's corners.
  bool ellipse = false;        // An oval in place of the plain box.
  float lip = 0;               // A darker edge of this height shows below a plain box.
  bool shadow = false;         // A soft shadow on the ground beneath the picture.
  float fillAmount = 1;        // The share that is drawn.
  FillMethod fillMethod = FillMethod::Clockwise;

  SCENE_FIELDS(sprite, preserveAspect, border, radius, ellipse, lip, shadow, fillAmount,
               fillMethod);

 private:
  Rect PictureRect(const Rect& rect) const;
  void DrawShadow(Painter& painter, const Rect& picture) const;
  void DrawPlain(Painter& painter, const Rect& rect, const Color& tint) const;
};
