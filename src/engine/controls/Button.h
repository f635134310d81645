#pragma once

#include "engine/controls/PointerHandler.h"

// A control that can be switched off.
class Selectable : public PointerHandler {
 public:
  bool Handles(PointerEventType type) const override;
  // Its own switch and those of the canvas groups above it.
  bool IsInteractable() const;

  bool interactable = true;

  SCENE_FIELDS(interactable);
};

class Button : public Selectable {
 public:
  void OnPointer(const PointerEvent& event) override;
  // As if it had been tapped.
  void Press();
  void OnDisable() override;

  Event<> onClick;
  float pressedScale = 1;  // Below 1, the node shrinks by this factor while it is held.

  SCENE_FIELDS(onClick, pressedScale);
  SCENE_METHODS(Press);

 private:
  void SetHeld(bool held);

  std::optional<Vec2> restScale_;  // While it is shrunk.
};
