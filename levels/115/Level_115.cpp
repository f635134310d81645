#include <algorithm>

#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// Footprints from the towel to the sea: the first step is the one by the towel.
class Level_115 : public EndsOnWin<BaseLevel> {
  static constexpr int kSteps = 6;

  std::vector<Ref<Image>> lsImg;   // The turn marks, one beside each print.
  std::vector<Sprite> lsSpNumber;  // First to sixth.
  std::vector<int> lsAnswer;       // The prints tapped, in turn.
  bool isDone = true;              // So far every print was tapped in its turn.

  // A print tapped twice counts once. A wrong order shows only at the sixth tap.
  void OnclickNumber(int number) {
    if (isEnd || std::ranges::count(lsAnswer, number)) return;
    lsAnswer.push_back(number);
    const int turn = int(lsAnswer.size());
    lsImg[number - 1]->sprite = lsSpNumber[turn - 1];
    lsImg[number - 1]->node()->SetActive(true);
    if (number != turn) isDone = false;
    if (turn < kSteps) return;
    if (isDone) return RightAnswer();
    WrongAnswer();
    for (const auto& mark : lsImg) mark->node()->SetActive(false);
    lsAnswer.clear();
    isDone = true;
  }

  SCENE_FIELDS(lsImg, lsSpNumber);
  SCENE_METHODS(OnclickNumber);
};
REGISTER_COMPONENT(Level_115);
