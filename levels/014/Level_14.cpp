#include "levels/common/Level.h"
#include "levels/common/mechanisms/taps/Ring.h"

// Every digit but one lies in the snow. The snowman's outline is the 8.
class Level_14 : public BaseLevel {
  Ref<Button> num8;
  Ref<Image> HintImg;

  void Start() override {
    BaseLevel::Start();
    RightOnTap({num8});
  }

  void UseHint() override {
    NoteHintUsed();
    DrawRing(HintImg);
  }

  SCENE_FIELDS(num8, HintImg);
};
REGISTER_COMPONENT(Level_14);
