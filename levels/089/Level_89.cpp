#include "levels/common/mechanisms/answers/BrokenKeypadLevel.h"
#include "levels/common/mechanisms/taps/Ring.h"
#include "levels/common/mechanisms/words/QuestionWord.h"

// x is to be found, not worked out: it is right there on the blackboard.
class Level_89 : public BrokenKeypadLevel {
  Ref<Button> btX;
  Ref<Image> successImg;
  Ref<QuestionWord> questionX;

  void Start() override {
    BrokenKeypadLevel::Start();
    btX->onClick.AddListener(this,
                             [this] { DrawRing(successImg).Then([this] { RightAnswer(); }); });
  }

  void UpdateText() override {
    BrokenKeypadLevel::UpdateText();
    questionX->CutFrom(txtQuestion);
  }

  SCENE_FIELDS(btX, successImg, questionX);
};
REGISTER_COMPONENT(Level_89);
