#pragma once

#include <functional>
#include <vector>

#include "dev/gui/GuiFonts.h"

// Dear ImGui, set up for fingers and for the engine's draw list. One at a time.
class GuiContext {
 public:
  using Pass = std::function<void()>;

  static GuiFonts& Fonts();

  GuiContext();
  GuiContext(const GuiContext&) = delete;
  GuiContext& operator=(const GuiContext&) = delete;
  ~GuiContext();

  // Runs the passes, of which `modal` (if any) takes the input. Gives what they drew, in screen
  // pixels.
  std::vector<DrawItem> Frame(const Pass& modal, const std::vector<Pass>& overlays);

 private:
  void RunPasses(const Pass& modal, const std::vector<Pass>& overlays);

  GuiFonts fonts_;
};
