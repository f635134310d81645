/*
 * Cuts texts at the last occurrence of a text, at the matches of a pattern or at a single char.
 * The results are copies, so they outlive the texts passed in.
 */
#include "core/extensions/Strings.h"

#include <regex>

#include "core/text/Split.h"

namespace CommonExtensions {

std::string GetLastSuffix(std::string_view str, std::string_view value) {
  const size_t match = str.rfind(value);
  if (match == str.npos) return std::string(str);
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  // Steps over one whole UTF-8 character, not over all of `value`: "xaby" cut at "ab" gives "by".
  // Bytes of the form 10xxxxxx belong to the character before them, and stopping at one would
  // return a broken text.
  size_t next = match + 1;
  while (next < str.size() && continuesCharacter(str[next])) ++next;
  return std::string(next < str.size() ? str.substr(next) : str);
}

std::vector<std::string> Split_Regex(const std::string& target, const std::string& value) {
  const std::regex pattern(value);
  std::vector<std::string> pieces;
  auto rest = target.begin();
  for (std::sregex_iterator match(target.begin(), target.end(), pattern), end; match != end;
       ++match) {
    pieces.emplace_back(rest, (*match)[0].first);
    // "a1b" split by "([0-9])" gives "a", "1" and "b". A group that took no part in the match adds
    // nothing, not even an empty piece.
    for (size_t group = 1; group < match->size(); ++group) {
      if ((*match)[group].matched) pieces.push_back(match->str(group));
    }
    rest = (*match)[0].second;
  }
  pieces.emplace_back(rest, target.end());
  return pieces;
}

std::string _SplitLast(std::string_view str, char split) { return SplitText(str, split).back(); }
std::string _SubString(std::string_view str, char split) { return SplitText(str, split).front(); }

}  // namespace CommonExtensions
