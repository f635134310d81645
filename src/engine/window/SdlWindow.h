#pragma once

#include <SDL.h>

#include "engine/base/Owned.h"
#include "engine/draw/DrawList.h"
#include "engine/window/WindowLayout.h"

// SDL itself, and the one window with its renderer. The window starts hidden, sized to the desktop.
class SdlWindow {
 public:
  // Throws std::runtime_error when there is no display.
  explicit SdlWindow(Vec2 screenSize);

  // Needed before anything is drawn. With OpenGL it loads the graphics driver, which is slow.
  void OpenRenderer();
  void Show(const Bitmap& icon);
  SDL_Window* Window() const { return window_.get(); }
  SDL_Renderer* Renderer() const { return renderer_.get(); }

  // Mouse and touch positions are in points. A dense display has more than one pixel to the point.
  Vec2 SizeInPoints() const;
  WindowLayout LayoutInPoints() const { return {screenSize_, SizeInPoints()}; }
  WindowLayout LayoutInPixels() const;

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { SDL_Quit(); }
  };

  Vec2 screenSize_;
  Library library_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};
