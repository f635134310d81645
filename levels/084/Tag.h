#pragma once

// The tags by which the things in level 84 know what has hit them.
namespace Tag {

inline constexpr const char* EARTH_TAG = "Earth";
inline constexpr const char* METEORITE = "Meteorite";
inline constexpr const char* SHIELD_TAG = "shield";

}  // namespace Tag
