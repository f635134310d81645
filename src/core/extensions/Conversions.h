#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

// Texts to numbers, the same in every language, and durations to texts.
namespace CommonExtensions {

// A text that is not such a number gives `defaultValue`. ToInt alone cuts "12.9" to 12.
int ToInt(std::string_view fromInt, int defaultValue = 0);
int64_t ToLong(std::string_view fromInt, int64_t defaultValue = 0);
// Also reads "1,000.5", "1e3", "2-", "(2)" and "¤2".
float ToFloat(std::string_view fromFloat, float defaultValue = 0);
// "x,y" and "x,y,z". An empty text is zero; too few pieces throw.
Vec2 ToVector2(std::string_view pos);
Vec3 ToVector3(std::string_view pos);

// The two largest units, in Chinese: "1天1时", "59分59秒", "59秒".
std::string _ToDayHourMin(int second);
// "02:05", "100:00".
std::string _ToMinSecond(int second);

}  // namespace CommonExtensions
