#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// A photo of the whole giraffe needs its head out of the leaves first.
class Level_168 : public EndsOnWin<BaseLevel> {
  static constexpr float kPulledOut = 0.45f;  // World units from where the head started.

  std::vector<Ref<Button>> lsBtnCheck;  // The shutter, then the zoom, the flash and the timer.
  Ref<DragUI> head;
  Vec2 posHeadStart{0};

  void Start() override {
    EndsOnWin::Start();
    posHeadStart = head->Position();
    lsBtnCheck[0]->onClick.AddListener(this, [this] { CheckAnswer(); });
    for (size_t i = 1; i < 4; ++i)
      lsBtnCheck[i]->onClick.AddListener(this, [this] { WrongAnswer(); });
  }

 public:
  // The shutter. The photo is taken once: later presses change nothing.
  void CheckAnswer() {
    if (isEnd) return;
    if (glm::distance(posHeadStart, head->Position()) <= kPulledOut) return WrongAnswer();
    RightAnswer();
  }

 private:
  SCENE_FIELDS(lsBtnCheck, head);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_168);
