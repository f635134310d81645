#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The rocket takes off once its three loads have been thrown far away.
class Level_139 : public EndsOnWin<BaseLevel> {
  static constexpr Color kGone{1, 1, 1, 0};
  static constexpr float kFadeSeconds = 0.5f;

  Ref<Image> rocket;
  Sprite spDoneRocket;  // Its engines glowing.
  Ref<Node> v1, v2, v3;
  float distancePos = 1;  // How far a load must be thrown, whatever the scene says.
  bool isEndV1 = false, isEndV2 = false, isEndV3 = false;

 public:
  void RightAnswer() override {
    rocket->sprite = spDoneRocket;
    EndsOnWin::RightAnswer();
  }

 private:
  void EndDragObjectV1() { ThrowAway(v1, isEndV1); }
  void EndDragObjectV2() { ThrowAway(v2, isEndV2); }
  void EndDragObjectV3() { ThrowAway(v3, isEndV3); }

  // A load thrown far enough fades away, and from then on takes no touch.
  void ThrowAway(Node* load, bool& isEnd) {
    if (!Arrives(isEnd, Beyond(load, rocket, distancePos))) return;
    tween::Tint(load->Get<Image>(), kGone, kFadeSeconds);
    load->Get<DragUI>()->SetActiveDrag(false);
    CheckAnswer();
  }

  void CheckAnswer() {
    if (isEndV1 && isEndV2 && isEndV3) RightAnswer();
  }

  SCENE_FIELDS(rocket, spDoneRocket, v1, v2, v3);
  SCENE_METHODS(EndDragObjectV1, EndDragObjectV2, EndDragObjectV3, CheckAnswer);
};
REGISTER_COMPONENT(Level_139);
