#include "engine/base/Random.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/taps/TapCount.h"

// Three taps on green, then five on yellow. Part of the way through, a green fake covers the yellow
// button for a while.
class Level_47 : public EndsOnWin<BaseLevel> {
  static constexpr int kGreenTaps = 3;
  static constexpr int kYellowTaps = 5;
  static constexpr float kFakeSeconds = 3;

  Ref<Button> theYellow, theGreen, theYellow_GreenFake;
  Ref<Text> theTextYellow, theTextGreen;
  int countCLick_Yellow = 0, countCLick_Green = 0;
  int countCLick_Yellow_Fake = 0;  // The yellow tap that brings up the fake.
  bool isCanClick = true;          // Yellow taps may count.

  void Start() override {
    BaseLevel::Start();
    theYellow->onClick.AddListener(this, [this] { TapYellow(); });
    theGreen->onClick.AddListener(this, [this] { TapGreen(); });
    WrongOnTap({theYellow_GreenFake});
    DrawFakeTap();
  }

  void TapGreen() {
    if (isEnd) return;
    ++countCLick_Green;
    ShowCounts();
    if (countCLick_Green == kGreenTaps) isCanClick = true;
    if (countCLick_Green > kGreenTaps) WrongAnswer();
  }

  void TapYellow() {
    if (isEnd) return;
    ++countCLick_Yellow;
    ShowCounts();
    if (countCLick_Green < kGreenTaps || !isCanClick) {
      WrongAnswer();
    } else if (countCLick_Yellow == countCLick_Yellow_Fake) {
      StartRoutine(ShowFake());
    } else if (countCLick_Yellow == kYellowTaps) {
      RightAnswer();
    }
  }

  Routine ShowFake() {
    theYellow_GreenFake->SetActive(true);
    co_await Seconds(kFakeSeconds);
    theYellow_GreenFake->SetActive(false);
  }

  void WrongAnswer() override {
    countCLick_Yellow = countCLick_Green = 0;
    isCanClick = false;
    ShowCounts();
    StopAllRoutines();
    theYellow_GreenFake->SetActive(false);
    DrawFakeTap();
    BaseLevel::WrongAnswer();
  }

  // Neither the first yellow tap nor the last.
  void DrawFakeTap() { countCLick_Yellow_Fake = Random::Range(2, kYellowTaps); }

  void ShowCounts() {
    theTextYellow->text = TapCountText(countCLick_Yellow);
    theTextGreen->text = TapCountText(countCLick_Green);
  }

  SCENE_FIELDS(theYellow, theGreen, theYellow_GreenFake, theTextYellow, theTextGreen);
};
REGISTER_COMPONENT(Level_47);
