#include <algorithm>

#include "levels/060/WaterPipe.h"
#include "levels/common/Level.h"

// Each tap turns a pipe a quarter, until all of them lead from the tap to the flower.
class Level_60 : public BaseLevel {
  static constexpr int kRightAtStart[] = {0, 3, 6, 7, 9};
  static constexpr float kTurnSeconds = 0.5f;

  std::vector<WaterPipe> WaterPipes;
  Color turningTint;
  bool isEnd = false;

  void Start() override {
    BaseLevel::Start();
    for (int i = 0; i < std::ssize(WaterPipes); ++i) {
      WaterPipe& pipe = WaterPipes[i];
      pipe.Pivot()->SetLocalAngle(pipe.currentAngle);
      pipe.pipeBtn->onClick.AddListener(this, [this, i] { ChangeWaterPipe(i); });
    }
    for (const int i : kRightAtStart) WaterPipes.at(i).isRight = true;
    CheckAnswer(0);
  }

  void ChangeWaterPipe(int index) {
    WaterPipe& pipe = WaterPipes[index];
    if (isEnd || pipe.isRotating) return;
    SetTurning(pipe, true);
    pipe.isRight = false;  // Or another pipe could win the level while this one turns away.
    pipe.currentAngle += 90;
    if (pipe.currentAngle >= 360) pipe.currentAngle = 0;
    tween::Kill(pipe.Pivot());
    tween::Rotate(pipe.Pivot(), pipe.currentAngle, kTurnSeconds)
        .SetEase(Ease::InOutSine)
        .Then([this, index] {
          EndTurn(WaterPipes[index]);
          CheckAnswer(index);
        });
  }

  // A turning pipe takes no taps, and is tinted for as long to show it.
  void SetTurning(WaterPipe& pipe, bool turning) const {
    pipe.isRotating = turning;
    pipe.pipeBtn->node()->Get<Image>()->color = turning ? turningTint : Color();
  }

  void EndTurn(WaterPipe& pipe) {
    if (pipe.currentAngle < 0) pipe.currentAngle += 360;
    pipe.Pivot()->SetLocalAngle(pipe.currentAngle);
    SetTurning(pipe, false);
    pipe.isRight = pipe.IsAtRightAngle();
  }

  void CheckAnswer(int /*index*/) {
    if (!std::ranges::all_of(WaterPipes, &WaterPipe::isRight)) return;
    RightAnswer();
    isEnd = true;
  }

  SCENE_FIELDS(WaterPipes, turningTint);
};
REGISTER_COMPONENT(Level_60);
