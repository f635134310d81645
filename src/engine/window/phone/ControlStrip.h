#pragma once

#include <optional>

#include "engine/draw/DrawList.h"
#include "engine/window/phone/StandInPhone.h"

// The column of buttons beside the screen. It has pictures and key caps; the words are in
// StripTip. Its units count from its bottom left corner.
namespace ControlStrip {

inline constexpr Vec2 kSize{164, 1280};
inline constexpr Color kBackground = Color::FromBytes(0xE9, 0xE0, 0xCC);
inline constexpr Color kInk = Color::FromBytes(0x2E, 0x2A, 0x47);

std::optional<Control> ControlAt(Vec2 point);
// Of the middle of its button.
float HeightOf(Control control);
DrawList Draw(const PhoneStatus& status);

}  // namespace ControlStrip
