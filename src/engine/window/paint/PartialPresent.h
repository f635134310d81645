#pragma once

#include <optional>
#include <span>

#include "engine/math/Rect.h"

struct SDL_Renderer;
struct SDL_Window;

// Shows parts of what was drawn, and keeps all of it to draw on in the next frame: then only what
// changes need be drawn again. A software GL driver spends most of a frame on every pixel that it
// blends, and then again on sending every pixel to the display.
class PartialPresent {
 public:
  // Empty unless the renderer is OpenGL in an X11 window whose GLX can copy part of a buffer.
  static std::optional<PartialPresent> Of(SDL_Window* window, SDL_Renderer* renderer);

  // `areas` are in output pixels from the top left.
  void Show(std::span<const Rect> areas) const;
  void ShowAll() const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                 int height);

  SDL_Renderer* renderer_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopySubBuffer copy_ = nullptr;
};
