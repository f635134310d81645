#pragma once

#include <map>

#include "dev/gui/GuiContext.h"
#include "engine/widgets/Graphic.h"

class GuiInput;

// Where the developer tools draw: over the game, and under the phone's own adverts and dialogs.
// A tool asks for its pass in every Update. Until one does, neither the surface nor ImGui exists.
class GuiSurface : public Graphic {
 public:
  // From the back.
  enum class Modal { LogViewer, DeveloperPanel };

  // Fills the screen and keeps every finger from the game. Only the foremost is drawn.
  static void ShowModal(Modal layer, GuiContext::Pass pass);
  // Drawn over that, and never touched.
  static void ShowOverlay(GuiContext::Pass pass);

  void LateUpdate() override;
  void Draw(Painter& painter, const Rect& rect) override;
  bool IsHitAt(Vec2 /*point*/, const Rect& /*rect*/) override { return isModal_; }

 private:
  static GuiSurface& Instance();

  GuiContext context_;
  Ref<GuiInput> input_;
  std::map<Modal, GuiContext::Pass> modals_;
  std::vector<GuiContext::Pass> overlays_;
  std::vector<DrawItem> items_;
  bool isModal_ = false;
};
