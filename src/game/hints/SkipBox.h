#pragma once

#include "ui/buttons/UIButton.h"
#include "ui/windows/PopBase.h"

// Offers to skip the level, or a key for a video while the player has too few. Despite its name it
// is a popup.
class SkipBox : public PopBase {
 public:
  static void Setup();

  void Start() override;

 private:
  void Refresh();
  void Skip();
  void OfferVideo();

  Ref<UIButton> watchVideoBtn, skipBtn;
  Ref<Node> addHintObj;  // The video offer, which holds its button.

  SCENE_FIELDS(watchVideoBtn, skipBtn, addHintObj);
};
