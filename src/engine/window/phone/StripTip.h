#pragma once

#include <functional>
#include <string>

#include "engine/draw/DrawList.h"
#include "engine/window/phone/Control.h"

// The speech bubble that explains a button of the control strip.
namespace StripTip {

// Says what a control does and how to work it, in the player's language.
using Wording = std::function<std::string(Control)>;

// Draws it over the right edge of `frame`, level with the control's button.
void Add(DrawList& frame, Control control, const std::string& text);

}  // namespace StripTip
