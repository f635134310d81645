#pragma once

#include "engine/text/TextFitter.h"
#include "engine/widgets/Graphic.h"

enum class VerticalAlign { Top, Middle, Bottom };
SCENE_ENUM(VerticalAlign, Top, Middle, Bottom);
SCENE_ENUM(TextAlign, Left, Center, Right);

// A label, in ink unless it is given a colour. It is touched anywhere in its rectangle. In a node
// without a size it is simply centred on the node, and neither wraps nor shrinks.
class Text : public Graphic {
 public:
  Text() { color = TextStyle().color; }

  void Draw(Painter& painter, const Rect& rect) override;
  Vec2 PreferredSize(float maxWidth) override;

  // The text as it is set in the node's rectangle, and where its top left corner lies in the node.
  std::shared_ptr<const TextLayout> Layout();
  Vec2 LayoutOrigin();
  // `fontSize`, or less where the text has to shrink.
  int FittedFontSize();

  std::string text;
  int fontSize = 36;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  float lineSpacing = 1;
  bool wrap = true;
  bool truncate = false;  // Cuts off what is too long for the rectangle.
  bool richText = true;
  bool bestFit = true;  // Shrinks the font, down to `minFontSize`, until the text fits.
  int minFontSize = 16;

  SCENE_FIELDS(text, fontSize, align, verticalAlign, lineSpacing, wrap, truncate, richText, bestFit,
               minFontSize);

 protected:
  virtual bool ShrinksToFit() const { return bestFit; }

 private:
  bool HasColorTags() const;
  TextStyle Style(float width) const;
  std::shared_ptr<const TextLayout> LayoutIn(Vec2 size);
  Vec2 OriginIn(const Rect& rect, Vec2 block) const;

  TextFitter shown_;
  TextFitter preferred_;
};
