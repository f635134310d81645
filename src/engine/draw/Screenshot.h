#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/DrawList.h"

// A frame drawn without a window, one pixel for each screen pixel.
namespace Screenshot {

Bitmap Render(const DrawList& frame);
// Rasterises the pictures and texts that Render would need, without composing them.
void WarmUp(const DrawList& frame);
// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);
// Nothing when the bytes are not a PNG file.
std::optional<Bitmap> DecodePng(std::string_view png);

}  // namespace Screenshot
