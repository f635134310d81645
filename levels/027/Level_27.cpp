#include "levels/common/mechanisms/answers/StepperLevel.h"

// One animal is in plain sight; three show only ears, a tail or eyes. Rings point them out, as the
// hint or else before the win.
class Level_27 : public StepperLevel {
 public:
  Level_27() : StepperLevel(4) {}

 private:
  std::vector<Ref<Node>> objectsHint;
  bool isUsedHint = false;

  void Start() override {
    StepperLevel::Start();
    for (const auto& ring : objectsHint) ring->SetActive(false);
  }

  void OnRightCount() override {
    if (isUsedHint) return RightAnswer();
    StartRoutine(Reveal([this] { RightAnswer(); }));
  }

  void UseHint() override {
    NoteHintUsed();
    isUsedHint = true;
    StartRoutine(Reveal(nullptr));
  }

  Routine Reveal(std::function<void()> then) {
    for (const auto& ring : objectsHint) {
      ring->SetActive(true);
      co_await Seconds(0.5f);
    }
    if (then) then();
  }

  SCENE_FIELDS(objectsHint);
};
REGISTER_COMPONENT(Level_27);
