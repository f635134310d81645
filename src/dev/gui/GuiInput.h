#pragma once

#include <deque>
#include <optional>

#include "engine/controls/PointerHandler.h"
#include "engine/input/InputState.h"

// Makes the first finger on its node ImGui's mouse, and lends the keyboard to ImGui's text fields.
class GuiInput : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

  // Before and after each frame of the current ImGui context.
  void Feed();
  void FollowTextFocus();

 private:
  void ReleaseTextFocus();
  void FeedPointer();
  void FeedKeyboard();
  bool HasTextFocus() const;

  std::optional<int> finger_;
  std::optional<PointerEvent> wheel_;
  std::deque<TextEdit> edits_;  // ImGui takes them one to a frame.
  std::optional<int> heldKey_;
};
