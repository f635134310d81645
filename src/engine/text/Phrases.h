#pragma once

#include <string_view>
#include <vector>

// Stretches of a UTF-8 text that a reader would rather not see broken across lines.
namespace Phrases {

using List = std::vector<std::string_view>;  // Views into the text.

// Unicode lets Korean break after any syllable, but its readers expect breaks at spaces.
List KoreanWords(std::string_view text);
// Each ends with its punctuation, or in Thai with the space that stands for it.
List Clauses(std::string_view text);
// The words that Unicode's rules would break: Korean ones, and Japanese ones with their endings and
// particles, as far as a change of script tells them apart.
List Words(std::string_view text);

}  // namespace Phrases
