/*
 * Splits in one pass: "a,,b" at ',' gives "a", "" and "b".
 */
#include "core/text/Split.h"

std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}
