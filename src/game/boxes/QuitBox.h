/*
 * A popup with two buttons, whose public handlers Start attaches to them as click listeners.
 */
#pragma once

#include "game/boxes/ShrinkingBox.h"
#include "ui/buttons/UIButton.h"

// Asks whether to leave the game.
class QuitBox : public ShrinkingBox {
 public:
  static QuitBox* Setup();

  void Start() override;

  void YesHandle();
  void NoHandle() { Close(); }

 private:
  Ref<UIButton> yesBtn, noBtn;

  SCENE_FIELDS(yesBtn, noBtn);
};
