#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// A fox in the henhouse flees from a bang: the balloon on the fence bursts at the third tap.
class Level_142 : public EndsOnWin<BaseLevel> {
  static constexpr int kBurstAt = 3;     // Taps.
  static constexpr float kSwell = 0.3f;  // Of the balloon's scale, for each tap before it bursts.
  static constexpr float kBangScale = 1.1f;  // Small enough to leave the hens in sight.
  static constexpr float kBangSeconds = 0.5f;

  Ref<Image> imgBoom;  // The balloon, and then the bang.
  Sprite spBoom;
  Ref<Node> thief, rightDoor;  // The fox, and the gate that it runs out of.
  bool isDoneBoom = false;     // The bang is over and the fox is running.
  int countBoom = 0;
  bool burst_ = false;  // A balloon bursts only once, so the fox is sent off once.
  Tween swell_;

 public:
  void Boom() {
    if (burst_) return;
    if (++countBoom < kBurstAt) return Swell();
    burst_ = true;
    swell_.Kill();
    imgBoom->sprite = spBoom;
    imgBoom->SetLocalScale(kBangScale);
    After(kBangSeconds, [this] { Flee(); });
  }

  // The sleepy dog: no help at all until the fox has gone.
  void OnclickDone() {
    if (!isDoneBoom) WrongAnswer();
  }

 private:
  // Waking the dog lets the balloon's air out, unless it has burst already.
  void WrongAnswer() override {
    if (!burst_ && !isEnd) {
      countBoom = 0;
      Swell();
    }
    EndsOnWin::WrongAnswer();
  }

  void Swell() {
    swell_.Kill();
    swell_ = tween::Scale(imgBoom, 1 + kSwell * countBoom, 0.25f).SetEase(Ease::OutBack);
  }

  // The fox hides head first, its tail out towards the gate; it turns round to run out that way.
  void Flee() {
    imgBoom->node()->SetActive(false);
    isDoneBoom = true;
    thief->SetLocalScale(Vec2(1));
    tween::Move(thief, rightDoor->Position(), 0.7f).Unscaled().Then([this] {
      thief->node()->SetActive(false);
      RightAnswer();
    });
  }

  SCENE_FIELDS(imgBoom, spBoom, thief, rightDoor, isDoneBoom);
  SCENE_METHODS(Boom, OnclickDone);
};
REGISTER_COMPONENT(Level_142);
