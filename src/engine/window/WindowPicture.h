#pragma once

#include <optional>

#include "engine/window/SdlPainter.h"
#include "engine/window/paint/PartialPresent.h"
#include "engine/window/phone/StandInPhone.h"
#include "engine/window/phone/StripTip.h"

class SdlWindow;

// Keeps the window showing the game's frame with the control strip beside it.
class WindowPicture {
 public:
  WindowPicture(const SdlWindow& window, StripTip::Wording tips);

  // Paints only if the window would look different, and where it can, only what differs.
  void Show(DrawList frame, const StandInPhone& phone);
  // The window has lost its contents or changed its size.
  void Invalidate() { shown_.reset(); }

 private:
  struct Contents {
    DrawList frame;
    PhoneStatus status;
    Vec2 tremble;
    float slide;  // Screen pixels up, while the keyboard shows.
    std::optional<DrawList> keyboard;
    bool operator==(const Contents&) const = default;
  };

  bool CanPatch(const Contents& contents) const;
  void Patch(const Contents& contents);
  void Paint(const Contents& contents);

  const SdlWindow& window_;
  StripTip::Wording tips_;
  // One for each part of the window, so that each can tell what changed in its part.
  SdlPainter screen_, keyboard_, strip_;
  std::optional<PartialPresent> present_;
  std::optional<Contents> shown_;
  bool mustLook_ = false;  // Even if the contents are the same, their pixels may not be.
};
