#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/widgets/effects/ParticleSystem.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/FingersLevel.h"

// A bomb with a red wire and a green wire: a finger on a wire holds the snips, and lifting it cuts.
// Cut together, both lamps go out and the bomb is safe; one cut alone sets it off, and the level
// starts again a second later. The A and B keys hold the red and the green snips. The tick shows
// on the bench, clear of the wires where the fingers were.
class Level_173 : public TicksAt<FingersLevel> {
 public:
  Level_173() : TicksAt(2) {}

  void WrongAnswer() override {
    if (isEnd) return;
    TicksAt::WrongAnswer();
    After(1, [this] { ResetLevel(); });
  }

 private:
  Ref<Image> imgRed, imgGreen, imgBoom;
  Ref<Node> flame;  // On the fuse.
  Ref<ParticleSystem> smoke;
  Sprite spRed, spGreen, spBoom;
  std::vector<Ref<Animator>> wires;  // Red, green: the snips shown while held, and the cut.

  void Update() override {
    for (const auto& [key, indexHold] : {std::pair{Key::A, 1}, {Key::B, 2}}) {
      if (Input::KeyPressed(key)) OnPointDown(indexHold);
      if (Input::KeyReleased(key)) OnPointUp(indexHold);
    }
  }

  void Pressed(int indexHold) override { wires[indexHold - 1]->Play("hold"); }
  void Lifted(int indexHold) override {
    wires[indexHold - 1]->Play("cut");
    if (isEnd) return;
    PutOut(indexHold);
    imgBoom->sprite = spBoom;
    flame->SetActive(false);
    isEnd = true;  // Gone off: nothing is judged until the level starts again.
  }
  void Succeed() override {
    for (int indexHold : {1, 2}) {
      wires[indexHold - 1]->Play("cut");
      PutOut(indexHold);
    }
    flame->SetActive(false);
    smoke->Play();
    After(1, [this] { RightAnswer(); });
  }
  void PutOut(int indexHold) {
    indexHold == 1 ? imgRed->sprite = spRed : imgGreen->sprite = spGreen;
  }

  SCENE_FIELDS(imgRed, imgGreen, imgBoom, flame, smoke, spRed, spGreen, spBoom, wires);
};
REGISTER_COMPONENT(Level_173);
