/*
 * Judges a dropped elephant by two conditions in turn: the fridge must have grown to
 * maxFridgeScale, which the routine begun in Start records in isCanCheck, and the drop must lie
 * within kReach.
 */
#include "game/interaction/ZoomObject.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// The elephant fits once the fridge has been pinched larger.
class Level_38 : public BaseLevel {
  static constexpr float kReach = 1;

  Ref<Node> fridgeScale, theElephant;
  float maxFridgeScale = 1;
  Ref<ZoomObject> zoomObject;
  bool isCanCheck = false;  // The fridge is large enough.
  Vec2 posStartElephant{0};

  void Start() override {
    BaseLevel::Start();
    posStartElephant = theElephant->Position();
    StartRoutine(WhenGrown(fridgeScale, maxFridgeScale, [this] {
      zoomObject->isCanZoom = false;
      isCanCheck = true;
      // The flag has to hold the result, because the fridge's scale goes back to 1 here.
      tween::Scale(fridgeScale, 1.f, 0.35f).SetEase(Ease::OutBack);
    }));
  }

  void OnDisable() override { StopAllRoutines(); }

  void WrongAnswer() override {
    theElephant->SetPosition(posStartElephant);
    BaseLevel::WrongAnswer();
  }

  void OnEndDrag() {
    if (!isCanCheck) return WrongAnswer();
    // A miss with the fridge ready is no wrong answer: the elephant is left where it was dropped.
    if (Distance(theElephant, fridgeScale) > kReach) return;
    theElephant->SetPosition(fridgeScale->Position());
    RightAnswer();
  }

  SCENE_FIELDS(fridgeScale, theElephant, maxFridgeScale, zoomObject);
  SCENE_METHODS(OnEndDrag);
};
REGISTER_COMPONENT(Level_38);
