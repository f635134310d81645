#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextLine.h"

// The text between two line ends. Each is shaped alone and so has its own direction: a sum under an
// Arabic question still runs left to right.
class Paragraph {
 public:
  // `begin` is its offset in the whole text. `wrapWidth` is in ems; 0 for no wrapping.
  Paragraph(std::string text, size_t begin, float wrapWidth, const std::string& language);

  int LineCount() const;
  bool SplitsAWord() const;
  bool LacksGlyphs() const;
  // Breaks it anew into as many lines, between clauses where that is possible, and so that the
  // lines are about equally long: no last word or syllable is left by itself.
  void EvenOut();
  // Keeps at most that many lines and ends the last with an ellipsis.
  void CutOff(int lineCount);
  // They are valid while the paragraph lives unchanged.
  std::vector<TextLine> Lines() const;

 private:
  struct Release {
    void operator()(struct _PangoLayout* layout) const;
  };

  bool FitsIn(int lineCount) const;

  std::string text_;
  size_t begin_;
  std::unique_ptr<struct _PangoLayout, Release> layout_;
  bool splitsKoreanWord_ = false;
};
