#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

// The sizes that the resource tree's pictures state for themselves, written down when the tree is
// built, so that laying a picture out needs no parsing of its document.
namespace StatedSizes {

// Below the resource folder.
inline constexpr std::string_view kFile = "PictureSizes.txt";

struct Entry {
  uintmax_t bytes = 0;  // Of the SVG file; a file of another length has changed since.
  Vec2 size{0};
};
// By the file's path below the resource folder.
using Table = std::map<std::string, Entry, std::less<>>;

// One line a picture: "path bytes width height". Paths hold no spaces.
std::string Format(const Table& table);
// Lines that do not read as such are left out.
Table Parse(std::string_view text);

// The size that the table of this run's resources gives for the SVG file `file`, or nothing when
// the table does not know it as it is now.
std::optional<Vec2> Of(const std::string& file);

}  // namespace StatedSizes
