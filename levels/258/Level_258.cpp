#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Only the dog can chase the raccoon off, and only once it is awake and the gate is open.
class Level_258 : public RestartsOnWrong<BaseLevel> {
  static constexpr float kWalkSeconds = 1;

  Ref<Node> posEnd;              // Where the bolt is shut.
  Ref<Node> posEnd1;             // Where the gate stands open.
  Ref<Node> posDog;              // By the gate.
  Ref<DragUI> dragUI1, dragUI2;  // The bolt, then the gate.
  Ref<Image> imgDog;
  Sprite spDog;
  Ref<Node> objDog1, objDog2, objAttack;
  Tween walk_;
  Event<> onBoltDrawn;  // The gate shows that it is free to slide.

  void Start() override {
    Lock({dragUI1, dragUI2});
    RestartsOnWrong::Start();
  }

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!isDone) return;
    if (!isDone2) {
      if (!dragUI1->isCanActive || !Away(dragUI1, posEnd, 0.5f)) return;
      dragUI1->SetActiveDragNew(false);
      dragUI2->SetActiveDragNew(true);
      isDone2 = true;
      onBoltDrawn.Invoke();
    }
    if (isDone3 || !dragUI2->isCanActive || !Within(dragUI2, posEnd1, 0.25f)) return;
    SnapTo(dragUI2, posEnd1);
    dragUI2->SetActiveDragNew(false);
    objDog1->SetActive(false);
    objDog2->SetActive(false);
    objAttack->SetActive(true);
    RightAnswer();
    isDone3 = true;
  }

 public:
  bool isDone = false;   // The dog has walked to the gate.
  bool isDone2 = false;  // The bolt is drawn.
  bool isDone3 = false;

  void OnDog() {
    if (isDone) return;
    imgDog->sprite = spDog;
    walk_.Kill();  // A second tap starts the walk again.
    walk_ = GlideTo(imgDog, posDog, kWalkSeconds).Then([this] {
      dragUI1->SetActiveDragNew(true);
      isDone = true;
    });
  }

  SCENE_FIELDS(posEnd, posEnd1, posDog, dragUI1, dragUI2, imgDog, spDog, objDog1, objDog2,
               objAttack, onBoltDrawn, isDone, isDone2, isDone3);
  SCENE_METHODS(OnDog);
};
REGISTER_COMPONENT(Level_258);
