#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/text/TextStyle.h"

// A shaped, immutable block of UTF-8 text. Its own plane has the origin at the top left corner of
// the block and y up, so the block covers x in [0, Size().x] and y in [-Size().y, 0].
class TextLayout {
 public:
  // Cached: the same text, style and language give the same object while it is in use.
  static std::shared_ptr<const TextLayout> Of(const std::string& text, const TextStyle& style);

  // The language that texts are set in ("en", "zh-TW", "zh-CN", "ja", "ko", "vi", "th", "ar",
  // "id"). It chooses the fonts, the Han forms and the line breaks.
  static void SetLanguage(const std::string& tag);
  static const std::string& Language();

  virtual ~TextLayout() = default;

  // As wide as the longest line.
  virtual Vec2 Size() const = 0;
  virtual int LineCount() const = 0;
  // Whether `maxHeight` cut something off, or `wrapWidth` split a word.
  virtual bool Overflows() const = 0;

  // Positions are byte offsets into the text without its tags.
  // The caret before `offset`: a rectangle without width.
  virtual Rect CaretAt(size_t offset) const = 0;
  virtual size_t OffsetAt(Vec2 point) const = 0;
  // The box around the characters from `begin` up to `end`, which lie on one line.
  virtual Rect BoundsOf(size_t begin, size_t end) const = 0;
};
