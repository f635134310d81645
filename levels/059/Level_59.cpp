/*
 * Swaps the pig between its sleeping and angry looks, while HoldLevel handles the holding and
 * moves the bar through ShowProgress. A plain tap on the pig counts as wrong, just like one on the
 * three decoys.
 */
#include "levels/common/mechanisms/gestures/HoldLevel.h"

// The pig sleeps through anything but having its nose held.
class Level_59 : public HoldLevel {
 public:
  Level_59() : HoldLevel(3) {}

 private:
  Ref<Button> thePig, theRock, theClock, theBanana;
  Ref<Image> imgSleepy, imgAngry, imgTimeLine;
  Sprite Pig_sleepy, Pig_angry;

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({theRock, theClock, theBanana, thePig});
    ShowPig(false);
  }

  void ShowPig(bool isAwake) {
    SetPicture(thePig, isAwake ? Pig_angry : Pig_sleepy);
    imgSleepy->SetActive(!isAwake);
    imgAngry->SetActive(isAwake);
  }

  void ShowProgress(float share) override { imgTimeLine->fillAmount = share; }

  // The pig is already awake when HoldLevel's own ending starts.
  void RightAnswer() override {
    imgTimeLine->SetActive(false);
    ShowPig(true);
    HoldLevel::RightAnswer();
  }

  SCENE_FIELDS(thePig, theRock, theClock, theBanana, imgSleepy, imgAngry, imgTimeLine, Pig_sleepy,
               Pig_angry);
};
REGISTER_COMPONENT(Level_59);
