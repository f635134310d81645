#pragma once

#include <memory>
#include <vector>

#include "engine/draw/DrawList.h"

struct SDL_Renderer;

// Draws frames with an SDL renderer, which must outlive it. They look like their screenshots.
class SdlPainter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);
  ~SdlPainter();

  // Stretches the frame over `viewport`, in output pixels from the top left, and blends it with
  // what is there if its background is not opaque. It neither clears the rest nor presents.
  void Paint(const DrawList& frame, const Rect& viewport);
  // The same where the frame differs from the last one painted, if that was over the same
  // viewport and is still there. Each of those areas is first filled with the renderer's draw
  // colour, as if cleared. Gives them, in output pixels.
  std::vector<Rect> Repaint(const DrawList& frame, const Rect& viewport);

  // Things that are changing size are drawn slightly soft. True if there were any since the last
  // call: paint the next frame even if it is the same, and they become sharp.
  bool TakeRepaintRequest();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
