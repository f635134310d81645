#pragma once

#include <vector>

#include "engine/text/Paragraph.h"
#include "engine/text/TextLayout.h"

// The one kind of TextLayout: paragraphs stacked at a line height that is alike in all scripts.
class ShapedText final : public TextLayout {
 public:
  ShapedText(const std::string& text, const TextStyle& style, const std::string& language);

  Vec2 Size() const override { return size_; }
  int LineCount() const override { return lines_.size(); }
  bool Overflows() const override { return overflows_; }
  Rect CaretAt(size_t offset) const override;
  size_t OffsetAt(Vec2 point) const override;
  Rect BoundsOf(size_t begin, size_t end) const override;

  uint64_t Id() const { return id_; }
  // The box around what is drawn. Accents and tails may reach beyond Size().
  const Rect& Ink() const { return ink_; }
  // Whether a character is in none of the fonts, and so is drawn as a box.
  bool LacksGlyphs() const;
  // The canvas has its origin at the block's top left corner.
  void Draw(CairoCanvas& canvas) const;

 private:
  void BreakIntoLines(const std::string& language);
  void Measure();
  float LineHeight() const;
  float LineStep() const;
  float LineLimit() const;
  Vec2 BaselineOf(size_t line) const;
  size_t LineAt(size_t offset) const;
  Rect BoxOn(size_t line, std::pair<float, float> span) const;

  uint64_t id_ = NewArtworkId();
  TextStyle style_;
  Markup markup_;
  std::vector<Paragraph> paragraphs_;
  std::vector<TextLine> lines_;  // Never empty.
  Vec2 size_{0};
  Rect ink_;
  bool overflows_ = false;
};
