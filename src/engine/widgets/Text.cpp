#include "engine/widgets/Text.h"

#include <algorithm>

REGISTER_COMPONENT(Text);

// A text of one colour is set in white and tinted, so that a change of colour does not set it anew.
bool Text::HasColorTags() const { return richText && text.find('<') != text.npos; }

TextStyle Text::Style(float width) const {
  return {.fontSize = static_cast<float>(std::max(fontSize, 1)),
          .color = HasColorTags() ? color.WithAlpha(1) : Color(),
          .align = align,
          .lineSpacing = lineSpacing,
          .richText = richText,
          .wrapWidth = wrap ? width : 0};
}

std::shared_ptr<const TextLayout> Text::LayoutIn(Vec2 size) {
  // Whole units: the size of a stretched node wavers in its last digits as its parent moves.
  const Vec2 box = glm::max(glm::round(size), Vec2(0));
  return shown_.Fit(text, {Style(box.x), ShrinksToFit() ? minFontSize : fontSize, box, truncate});
}

Vec2 Text::OriginIn(const Rect& rect, Vec2 block) const {
  const Vec2 spare = rect.Size() - block;
  const float across = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
  const float down = verticalAlign == VerticalAlign::Top      ? 0
                     : verticalAlign == VerticalAlign::Middle ? 0.5f
                                                              : 1;
  return {rect.min.x + spare.x * across, rect.max.y - spare.y * down};
}

std::shared_ptr<const TextLayout> Text::Layout() { return LayoutIn(Size()); }

Vec2 Text::LayoutOrigin() { return OriginIn(OwnRect(), Layout()->Size()); }

int Text::FittedFontSize() {
  Layout();
  return shown_.FontSize();
}

// Rounded up, so that the text neither wraps anew nor shrinks in a node of this size.
Vec2 Text::PreferredSize(float maxWidth) {
  const Vec2 block = preferred_.Fit(text, {Style(glm::floor(maxWidth)), fontSize})->Size();
  return glm::ceil(block + Vec2(text.empty() ? 0 : 0.5f, 0));
}

void Text::Draw(Painter& painter, const Rect& rect) {
  if (text.empty() || color.a <= 0) return;
  auto layout = LayoutIn(rect.Size());
  const Vec2 origin = OriginIn(rect, layout->Size());
  painter.Add({.shape = TextShape{std::move(layout), origin},
               .tint = HasColorTags() ? Color().WithAlpha(color.a) : color});
}
