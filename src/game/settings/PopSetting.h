#pragma once

#include "game/settings/SwitchesPopup.h"

// The settings: the two switches, the language, the rating box and the publisher's pages.
class PopSetting : public SwitchesPopup {
 public:
  using PopBase::Open;
  static void Open();

  // Goes on to the next language.
  void Btn_OnClickLanguage();
  void Btn_Rate();
  void Btn_OnClickTerm();
  void Btn_OnClickPolicy();
  void Btn_OnClickFeedback();

  SCENE_METHODS(Btn_OnClickLanguage, Btn_Rate, Btn_OnClickTerm, Btn_OnClickPolicy,
                Btn_OnClickFeedback);
};
