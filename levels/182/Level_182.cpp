#include <cmath>

#include "engine/input/Input.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/stories/RaceLevel.h"

// The first head past the flag wins, and a turtle's neck stretches: held by the head and stroked
// to the right, it grows along the track, step by step.
class Level_182 : public TicksAt<RaceLevel> {
  static constexpr float kReach = 0.09f;  // World units from the flag that count as there.
  static constexpr float kStep = 5;       // The neck's change for each frame that the finger moves.
  static constexpr float kLongest = 870, kShortest = 6;  // Widths up to which a step is taken.
  static constexpr float kWinningWidth = 860;

  Ref<Node> theHeadTurtle, coRua;
  bool isCanMove = false, isDone = false, isClickHead = false;
  Vec2 inputMouse{0};  // Screen pixels.

  // The flag is judged from the first frame, so a head stretched to it before the start wins.
  void Update() override {
    if (isDone) return;
    RaceLevel::Update();
    if (isEnd || isDone) return;
    StretchNeck();
    if (coRua->Size().x >= kWinningWidth) {
      isEnd = true;
      RightAnswer();
    }
  }

  void StartMove() override {
    isCanMove = true;
    RaceLevel::StartMove();
  }

  void MoveRacers() override {
    if (!isCanMove) return;
    Advance(theRabbit, speedRabbit);
    Advance(theTurtle, speedTurtle);
  }

  void CheckAnswer() override {
    if (AtFlag(theHeadTurtle)) {
      isDone = true;
      RightAnswer();
    } else if (AtFlag(theRabbit)) {
      isDone = true;
      WrongAnswer();
    }
  }

  bool AtFlag(const Node* racer) const {
    return std::abs(racer->Position().x - posEnd->Position().x) <= kReach;
  }

  // A finger that keeps still changes nothing; one moved straight up or down counts as rightward.
  void StretchNeck() {
    const Vec2 pointer = Input::PointerPosition();
    if (!isClickHead || pointer == inputMouse) return;
    const float step = pointer.x >= inputMouse.x ? kStep : -kStep;
    const Vec2 size = coRua->Size();
    if (step > 0 ? size.x <= kLongest : size.x >= kShortest)
      coRua->SetSize({size.x + step, size.y});
    inputMouse = pointer;
  }

  void AfterLoss() override { ResetLevel(); }

  void OnclickHeadTurtle() { isClickHead = true; }
  void PointerUpHead() { isClickHead = false; }

  SCENE_FIELDS(theHeadTurtle, coRua);
  SCENE_METHODS(OnclickHeadTurtle, PointerUpHead);
};
REGISTER_COMPONENT(Level_182);
