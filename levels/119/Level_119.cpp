#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Bare legs may not pass the palace gate, but a man may wear the wrap skirt that hangs beside it.
class Level_119 : public BaseLevel {
  static constexpr float kTakenOff = 0.05f;  // World units from its hook.

  Ref<Image> man;
  Ref<DragUI> vay;  // The skirt.
  Ref<Node> posCheck, posManGoWC, posFixDoor;
  Sprite spMan;
  bool isComplete = false;

 public:
  // The skirt's drop. Once it is on him, nothing more is tested.
  void CheckAnswer() {
    if (isComplete) return;
    if (Distance(vay, posCheck) <= kTakenOff) return WrongAnswer();  // Still on the rack.
    isComplete = true;
    vay->SetActiveDrag(false);
    man->sprite = spMan;
    GlideOnto(vay, posFixDoor, 0.2f, [this] {
      tween::Move(man, posManGoWC->Position(), 1).Then([this] {
        man->node()->SetActive(false);
        RightAnswer();
      });
    });
  }

 private:
  // The guard's tap among them: silent once the man is dressed.
  void WrongAnswer() override {
    if (!isComplete) BaseLevel::WrongAnswer();
  }

  SCENE_FIELDS(man, vay, posCheck, spMan, posManGoWC, posFixDoor);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_119);
