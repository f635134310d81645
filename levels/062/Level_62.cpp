#include "levels/common/mechanisms/drags/RubLevel.h"

// The window comes clean when it is rubbed.
class Level_62 : public RubLevel {
 public:
  // With this head start the very first stroke shows.
  Level_62() : RubLevel(Rub("Dirty", 0.25f)) {}

 private:
  Ref<Button> theRock, theCat, theHammer, theGrand;
  Ref<Image> dirtyImg;
  std::vector<Sprite> dirtySprites;  // From full to faint.

  void Start() override {
    BaseLevel::Start();
    WrongOnTap({theRock, theCat, theHammer, theGrand});
  }

  void Update() override { ClearTheWindow(); }

  void ClearTheWindow() {
    if (!RubAway()) return;
    if (IsRubbedAway()) {
      dirtyImg->SetActive(false);
      RightAnswer();
    } else {
      dirtyImg->sprite = dirtySprites.at(rub_.StepsDone());
    }
  }

  SCENE_FIELDS(theRock, theCat, theHammer, theGrand, dirtyImg, dirtySprites);
};
REGISTER_COMPONENT(Level_62);
