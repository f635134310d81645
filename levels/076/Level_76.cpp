/*
 * Makes the radio the one right tap and the other talkers wrong ones.
 */
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/DecoyLevel.h"

// Of all these talkers, only the radio cannot hear.
class Level_76 : public EndsOnWin<DecoyLevel> {
  Ref<Button> theRadio;
  std::vector<Ref<Button>> theWrongs;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap(theWrongs);
    RightOnTap({theRadio});
  }

  void WrongAnswer() override {
    // Once isEnd is set, a late tap on a talker no longer counts.
    if (!isEnd) BaseLevel::WrongAnswer();
  }

  SCENE_FIELDS(theRadio, theWrongs);
};
REGISTER_COMPONENT(Level_76);
