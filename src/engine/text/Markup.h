#pragma once

#include <string>
#include <vector>

#include "engine/text/TextStyle.h"

// A colour that holds from the byte `begin` until the next span.
struct ColorSpan {
  size_t begin;
  Color color;
};

// A text with its colour tags taken out.
struct Markup {
  // Invalid UTF-8 becomes U+FFFD. Tags nest, and what is not a well-formed tag stays as text.
  static Markup Parse(const std::string& source, const TextStyle& style);

  const Color& ColorAt(size_t offset) const;

  std::string text;
  std::vector<ColorSpan> spans;  // In order; the first begins at 0.
};
