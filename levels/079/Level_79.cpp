/*
 * Fills hidden slots with the tapped digits and keeps a running count of the nines, which is what
 * OK judges. The line is dragged separately and snaps to its mark. A wrong answer or Clear empties
 * the slots and puts the line back.
 */
#include "engine/controls/PointerRelay.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// 9 + 9/9 makes 10. Only the nines are judged; the fraction's line is there to give the
// idea.
class Level_79 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.1f;

  Ref<PointerRelay> theLine;
  Ref<Node> theLineMid;
  std::vector<Ref<Text>> theTexts;  // The slots, hidden while they are empty.
  Vec2 posStarttheLine{0};
  int countClick9 = 0;  // The nines in the slots.

  void Start() override {
    BaseLevel::Start();
    posStarttheLine = theLine->Position();
    // Must follow the line above, because the reset moves the fraction's line to the stored
    // position.
    ResetDisplay();
  }

  void WrongAnswer() override {
    ResetDisplay();
    BaseLevel::WrongAnswer();
  }

  void OnClickNumber(int number) {
    if (isEnd) return;
    for (const auto& slot : theTexts) {
      // A visible slot is taken, so the digit goes into the first hidden one; when none is left,
      // the tap does nothing and is not counted.
      if (slot->ActiveSelf()) continue;
      if (number == 9) ++countClick9;
      slot->text = std::to_string(number);
      slot->SetActive(true);
      return;
    }
  }

  // Entering 9, 9, 8 gives a count of 2 and is wrong, wherever the line lies.
  void OnClickOK() { countClick9 == 3 ? RightAnswer() : WrongAnswer(); }
  void OnClickClear() { ResetDisplay(); }

  void EndDrag() {
    if (Distance(theLine, theLineMid) > kReach) return theLine->SetPosition(posStarttheLine);
    theLine->SetPosition(theLineMid->Position());
    // Once in place, the line stays put until ResetDisplay enables it again.
    theLine->SetEnabled(false);
  }

  void ResetDisplay() {
    countClick9 = 0;
    for (const auto& slot : theTexts) {
      slot->text.clear();
      slot->SetActive(false);
    }
    theLine->SetPosition(posStarttheLine);
    theLine->SetEnabled(true);
  }

  SCENE_FIELDS(theLine, theLineMid, theTexts);
  SCENE_METHODS(OnClickNumber, OnClickOK, OnClickClear, EndDrag);
};
REGISTER_COMPONENT(Level_79);
