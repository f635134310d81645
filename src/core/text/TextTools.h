#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace W_SDK::Tools {

// Whether the system's language is any kind of Chinese.
bool IsChinese();
// 0 for a text that is not a 32-bit whole number.
int Str2Int(std::string_view text);

// "#" and 3, 4, 6 or 8 hexadecimal digits, or a name; transparent black for any other text.
Color GetColorHex(std::string_view text);
inline Color GetColorFloat(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
inline Color GetColor255(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }

}  // namespace W_SDK::Tools
