#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/DrawList.h"

class SizeWatch;

// A frame drawn without a window, one pixel for each screen pixel.
namespace Screenshot {

Bitmap Render(const DrawList& frame);
// Rasterises the pictures and texts that Render would need, without composing them. With a watch
// kept from frame to frame, what is changing size is drawn from a few sizes, as a window does.
void WarmUp(const DrawList& frame, SizeWatch* watch = nullptr);
// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);
// Nothing when the bytes are not a PNG file.
std::optional<Bitmap> DecodePng(std::string_view png);

}  // namespace Screenshot
