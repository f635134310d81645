#pragma once

#include <optional>

#include "engine/window/SdlPainter.h"
#include "engine/window/phone/StandInPhone.h"
#include "engine/window/phone/StripTip.h"

class SdlWindow;

// Keeps the window showing the game's frame with the control strip beside it.
class WindowPicture {
 public:
  WindowPicture(const SdlWindow& window, StripTip::Wording tips);

  // Paints only if the window would look different.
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

  void Paint(const Contents& contents);

  const SdlWindow& window_;
  StripTip::Wording tips_;
  SdlPainter painter_;
  std::optional<Contents> shown_;
};
