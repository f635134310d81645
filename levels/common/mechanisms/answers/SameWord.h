#pragma once

#include <string_view>

// Whether a typed word is the expected one, as a reader would judge it in any language: blanks
// around it do not count, nor do letter case and the width of the letters (full-width Latin is
// Latin). A text that is not valid UTF-8 is never the word.
bool SameWord(std::string_view typed, std::string_view expected);
