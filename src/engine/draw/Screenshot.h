#pragma once

#include <string>

#include "engine/draw/DrawList.h"

// A frame drawn without a window, one pixel for each screen pixel.
namespace Screenshot {

Bitmap Render(const DrawList& frame);
// Rasterises the pictures and texts that Render would need, without composing them.
void WarmUp(const DrawList& frame);
// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace Screenshot
