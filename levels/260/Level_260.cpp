#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A campfire wants a flame and a night: the stick is lit at the sun, and the moon put over it.
class Level_260 : public RestartsOnWrong<BaseLevel> {
  static constexpr float kGrowSeconds = 1;
  static constexpr float kDuskSeconds = 1;
  static constexpr float kDusk = 0.5f;  // The dark overlay's alpha at night.

  Ref<DragUI> dragUI1, dragUI2;  // The stick; the moon.
  Ref<Image> imgPlayer_1, imgPlayer_2, imgDark;
  Sprite spPlayer_1, spPlayer_2;
  Ref<Node> tfSun, tfFires;
  Ref<Node> fireLong, fireDongLua;  // The lit tip; the campfire.

  void Start() override {
    Lock({dragUI1, dragUI2});
    RestartsOnWrong::Start();
  }

  // In the frame after the move, even while the finger is still down.
  void Update() override {
    if (!isDone) return;
    if (!isDone1) return LightAtTheSun();
    if (!isDone2) return LightTheFire();
    if (!isDone3 && dragUI2->isCanActive && Within(dragUI2, tfSun, 0.25f)) Nightfall();
  }

  void LightAtTheSun() {
    if (!dragUI1->isCanActive || !Within(dragUI1, tfSun, 0.25f)) return;
    fireLong->SetActive(true);
    isDone1 = true;
  }

  void LightTheFire() {
    if (!dragUI1->isCanActive || !Within(dragUI1, tfFires, 0.25f)) return;
    dragUI1->SetActiveDragNew(false);
    // The stick is laid in the pit and burns away as the fire takes.
    SnapTo(dragUI1, tfFires);
    tween::Scale(dragUI1, 0, kGrowSeconds).Then([this] { dragUI1->SetActive(false); });
    tween::Scale(fireDongLua, 1, kGrowSeconds);
    tween::Scale(dragUI2, 1, kGrowSeconds).Then([this] { dragUI2->SetActiveDragNew(true); });
    isDone2 = true;
  }

  void Nightfall() {
    dragUI2->SetActiveDragNew(false);
    SnapTo(dragUI2, tfSun);
    isDone3 = true;
    tween::Fade(imgDark, kDusk, kDuskSeconds).Then([this] {
      imgPlayer_1->sprite = spPlayer_1;
      imgPlayer_2->sprite = spPlayer_2;
      RightAnswer();
    });
  }

 public:
  bool isDone = false;   // The woodpile has given up a stick.
  bool isDone1 = false;  // Its tip is alight.
  bool isDone2 = false;  // The campfire burns.
  bool isDone3 = false;  // Night is falling.

  void OnFire() {
    if (isDone) return;
    dragUI1->SetActive(true);
    dragUI1->SetActiveDragNew(true);
    isDone = true;
  }

  SCENE_FIELDS(dragUI1, dragUI2, imgPlayer_1, imgPlayer_2, spPlayer_1, spPlayer_2, tfSun, tfFires,
               fireLong, fireDongLua, imgDark, isDone, isDone1, isDone2, isDone3);
  SCENE_METHODS(OnFire);
};
REGISTER_COMPONENT(Level_260);
