#pragma once

#include <optional>
#include <span>

#include "engine/math/Rect.h"

struct SDL_Renderer;
struct SDL_Window;

// Shows parts of what was drawn, and keeps all of it to draw on in the next frame: then only what
// changes need be drawn again. Drawing on the processor, composing every pixel of every frame
// would cost most of a frame, and so would sending every pixel to the display.
class PartialPresent {
 public:
  // Empty unless the renderer is SDL's software one, which draws on the window's own pixels, or
  // OpenGL in an X11 window whose GLX can copy part of a buffer.
  static std::optional<PartialPresent> Of(SDL_Window* window, SDL_Renderer* renderer);

  // `areas` are in output pixels from the top left.
  void Show(std::span<const Rect> areas) const;
  void ShowAll() const;

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                 int height);

  static std::optional<PartialPresent> OfGl(SDL_Window* window, SDL_Renderer* renderer);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // With OpenGL only.
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopySubBuffer copy_ = nullptr;
};
