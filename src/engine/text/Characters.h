#pragma once

#include <string>
#include <vector>

// What Unicode and the fonts say of a plain UTF-8 text, in the language that texts are set in.
namespace Characters {

// The text cut wherever a line may break. A space stays with the word before it.
std::vector<std::string> Words(const std::string& text);
// The text cut into what a reader takes for characters: a letter keeps its accents.
std::vector<std::string> Graphemes(const std::string& text);
// Whether the fonts have a glyph for all of it.
bool CanShow(const std::string& text);
// Whether its first letter is of a script that runs from the right.
bool IsRightToLeft(const std::string& text);

}  // namespace Characters
