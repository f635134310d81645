#pragma once

#include <algorithm>
#include <string_view>

// Steps over the characters (code points) of UTF-8 text. Offsets are bytes.
namespace Utf8 {

inline bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }
inline int Length(std::string_view text) { return std::ranges::count_if(text, BeginsCharacter); }

// Both stop at the ends of the text.
inline size_t Next(std::string_view text, size_t offset) {
  if (offset < text.size()) ++offset;
  while (offset < text.size() && !BeginsCharacter(text[offset])) ++offset;
  return offset;
}
inline size_t Previous(std::string_view text, size_t offset) {
  if (offset > 0) --offset;
  while (offset > 0 && !BeginsCharacter(text[offset])) --offset;
  return offset;
}

// The offset just past the first `count` characters, or the end of a shorter text.
inline size_t OffsetAfter(std::string_view text, int count) {
  size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) offset = Next(text, offset);
  return offset;
}

}  // namespace Utf8
