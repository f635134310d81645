#pragma once

#include "engine/controls/Button.h"
#include "engine/widgets/Graphic.h"

// A switch that a tap turns over.
class Toggle : public Selectable {
 public:
  void OnPointer(const PointerEvent& event) override;
  void Start() override { LateUpdate(); }
  void LateUpdate() override;
  // Tells the listeners if that changes it. Writing `isOn` does not.
  void SetIsOn(bool on);

  bool isOn = false;
  OptionalRef<Graphic> graphic;  // The mark, which is seen only while it is on.
  Event<bool> onValueChanged;

  SCENE_FIELDS(isOn, graphic);
  SCENE_METHODS(SetIsOn);
};
