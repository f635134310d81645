#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/taps/TapCount.h"

// At the third of five taps a yellow button jumps onto the blue one, and has to be dragged aside.
class Level_74 : public EndsOnWin<BaseLevel> {
  Ref<Button> theButton, theYellowButton;
  Ref<Text> theText;
  std::vector<Ref<Node>> wings;  // Where the yellow one comes to rest, on either side.
  int countCLick = 0;

  void Start() override {
    BaseLevel::Start();
    theButton->onClick.AddListener(this, [this] { Tap(); });
    WrongOnTap({theYellowButton});
  }

  void WrongAnswer() override {
    SetCount(0);
    theYellowButton->SetActive(false);
    CoverButton();
    BaseLevel::WrongAnswer();
  }

  void Tap() {
    if (isEnd) return;
    SetCount(countCLick + 1);
    if (countCLick >= 3) theYellowButton->SetActive(true);
    if (countCLick >= 5) RightAnswer();
  }

  void EndDrag() {
    for (const auto& wing : wings) SettleOn(theYellowButton, wing);
    if (Distance(theYellowButton, theButton) <= 1) CoverButton();
  }

  void CoverButton() { theYellowButton->SetPosition(theButton->Position()); }

  void SetCount(int taps) {
    countCLick = taps;
    theText->text = TapCountText(taps);
  }

  SCENE_FIELDS(theButton, theYellowButton, theText, wings);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_74);
