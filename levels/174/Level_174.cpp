#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The car runs on sunshine: the sun put on its roof panel starts it, not a key or petrol.
class Level_174 : public EndsOnWin<BaseLevel> {
  Ref<Node> sun, tfCheckDone;  // tfCheckDone is the panel on the car's roof.
  Ref<DragUI> dragSun;
  Ref<Node> tfCar, tfRotatorCar, tfCheckEnd;  // The car, its picture, the end of the road.
  Event<> onCharged;  // The sun has reached the panel: for the scene to show the car come alive.
  bool isDone = false;

  void Update() override {
    if (!Arrives(isDone, Within(tfCheckDone, sun, 0.5f))) return;
    onCharged.Invoke();
    dragSun->SetActiveDrag(false);
    GlideOnto(sun, tfCheckDone, 0.5f, [this] {
      tfRotatorCar->SetLocalAngle(-5);  // Leaning forward as it pulls away.
      tween::MoveLocalX(tfCar, tfCheckEnd->LocalPosition().x, 0.5f).Unscaled().Then([this] {
        RightAnswer();
      });
    });
  }

  SCENE_FIELDS(sun, tfCheckDone, dragSun, tfCar, tfRotatorCar, tfCheckEnd, onCharged);
};
REGISTER_COMPONENT(Level_174);
