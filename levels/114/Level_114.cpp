#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/FinishContact.h"

// Lions hate thunder: bumping the white cloud into the dark one scares the lion away.
class Level_114 : public BaseLevel {
 public:
  // The white cloud has met the dark one, which carries the tag "Finish".
  void CheckAnswer() {
    isComplete = true;
    // Both clouds, so that they cannot thunder a second time.
    cloud->SetActiveDrag(false);
    cloud1->SetActiveDrag(false);
    tween::Scale(thunder, 1.1f, 0.1f).Then([this] {
      lion->sprite = spLionRun;
      lion->SetNativeSize();
      RightAnswer();
    });
  }

  bool isComplete = false;

 private:
  Ref<Node> thunder;
  Ref<DragUI> cloud, cloud1;
  Ref<Image> lion, human;
  Sprite spLionRun;
  Vec2 posCloudStart{0}, posCloudStart1{0}, posHumanStart{0}, posLionStart{0};

  void Start() override {
    BaseLevel::Start();
    posCloudStart = cloud->Position();
    posCloudStart1 = cloud1->Position();
    posHumanStart = human->Position();
    posLionStart = lion->Position();
  }

  // Moving the man or the lion is wrong, and puts everyone back.
  void WrongAnswer() override {
    if (isComplete) return;
    BaseLevel::WrongAnswer();
    cloud->SetPosition(posCloudStart);
    cloud1->SetPosition(posCloudStart1);
    human->SetPosition(posHumanStart);
    lion->SetPosition(posLionStart);
  }

  SCENE_FIELDS(thunder, cloud, cloud1, lion, human, spLionRun, isComplete);
};
REGISTER_COMPONENT(Level_114);

class Level_114_Cloud : public FinishContact<Level_114, &Level_114::CheckAnswer> {};
REGISTER_COMPONENT(Level_114_Cloud);
