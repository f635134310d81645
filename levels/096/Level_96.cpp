/*
 * The go button sets the car moving, and Update then compares its x with three markers on each
 * frame. Press and release calls from the scene keep isCover true only while the cover is held. An
 * uncovered gap breaks the bridge and offers a restart, and passing the last marker wins.
 */
#include "levels/common/Level.h"

// The car crosses the broken bridge while a finger fills the gap.
class Level_96 : public BaseLevel {
  Ref<Button> coverBtn, goBtn, restartBtn;
  Ref<Node> panelRestart, carObj, brigdeLeftObj, brigdeRightObj;
  Ref<Node> posCheckStart, posCheckEnd;  // Between these the car is over the gap.
  Ref<Node> posEndCar;
  float speedCard = 0.5f;  // The car's, in world units a second.
  bool isCover = false, isPassLevel = false, carCanMove = false;

  void Start() override {
    BaseLevel::Start();
    goBtn->onClick.RemoveAllListeners();
    goBtn->onClick.AddListener(this, [this] { GoHandle(); });
    restartBtn->onClick.RemoveAllListeners();
    restartBtn->onClick.AddListener(this, [this] { RestartHanle(); });
  }

  void Update() override {
    if (!carCanMove || isPassLevel) return;
    carObj->Translate({-speedCard * Time::Delta(), 0});
    const float x = carObj->Position().x;
    if (x < posCheckStart->Position().x) return;
    // The cover is tested on every frame over the gap, so letting go for just one of them breaks
    // the bridge. The markers must stand in rising x: start, end, then posEndCar.
    if (x < posCheckEnd->Position().x && !isCover) BreakBridge();
    if (x > posEndCar->Position().x) RightAnswer();
  }

  void BreakBridge() {
    WrongAnswer();
    carCanMove = false;
    brigdeLeftObj->SetAngle(10);
    brigdeRightObj->SetAngle(-10);
    panelRestart->SetActive(true);
  }

  void RightAnswer() override {
    BaseLevel::RightAnswer();
    // Update stops on these flags, so the win is announced once.
    isPassLevel = true;
    carCanMove = false;
  }

  void GoHandle() { carCanMove = true; }
  void RestartHanle() { ResetLevel(); }
  void IsPointerDownCover() { isCover = true; }
  void IsPointerUpCover() { isCover = false; }

  SCENE_FIELDS(coverBtn, goBtn, restartBtn, panelRestart, carObj, brigdeLeftObj, brigdeRightObj,
               posCheckStart, posCheckEnd, posEndCar, speedCard);
  SCENE_METHODS(IsPointerDownCover, IsPointerUpCover);
};
REGISTER_COMPONENT(Level_96);
