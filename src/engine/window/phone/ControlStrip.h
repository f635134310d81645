#pragma once

#include <optional>

#include "engine/draw/DrawList.h"
#include "engine/window/phone/StandInPhone.h"

// The column of buttons beside the screen. It has pictures and key caps but no words, so it serves
// in every language. Its units count from its bottom left corner.
namespace ControlStrip {

inline constexpr Vec2 kSize{164, 1280};
inline constexpr Color kBackground = Color::FromBytes(0xE9, 0xE0, 0xCC);

std::optional<Control> ControlAt(Vec2 point);
DrawList Draw(const PhoneStatus& status);

}  // namespace ControlStrip
