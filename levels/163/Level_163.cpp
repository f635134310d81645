#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// The wind blows a sailing boat onto the rocks, unless the player turns the wind round in time.
class Level_163 : public EndsOnWin<BaseLevel> {
  static constexpr float kDrift = 5;     // Seconds from the start to the rocks.
  static constexpr float kHome = 46;     // Level units past its start, beside the quay.
  static constexpr float kSailHome = 3;  // Seconds.
  static constexpr float kWreck =
      1;  // Seconds that the wreck shows before the harbour starts again.
  static constexpr float kBow = 120;  // Level units from the boat's middle to its bow.

  Ref<Node> boat, obs;  // The boat and the rocks, whose face is the edge of their node.
  Ref<Node> goObj;      // Hidden when the boat sets off.
  Ref<Node> buomObj;    // The sail.
  Vec2 posStart{0};
  bool isStart = false;
  bool turned_ = false;  // The wind turns round once.
  Tween drift_;

  void Start() override {
    BaseLevel::Start();
    posStart = boat->LocalPosition();
    OnclickStart();
  }

  // Every wrong answer starts the harbour again at once.
  void WrongAnswer() override {
    EndsOnWin::WrongAnswer();
    RestartSoon(0);
  }

 public:
  void OnclickStart() {
    isStart = true;
    goObj->SetActive(false);
    const float face = obs->LocalPosition().x + obs->Size().x / 2;
    drift_ = tween::MoveLocalX(boat, face + kBow, kDrift).SetEase(Ease::Linear).Then([this] {
      Wreck();
    });
  }

  // The cloud, blowing the other way now.
  void OnclickDone() {
    if (!isStart || std::exchange(turned_, true)) return;
    drift_.Kill();
    tween::MoveLocalX(boat, posStart.x + kHome, kSailHome).SetEase(Ease::Linear).Then([this] {
      RightAnswer();
    });
    buomObj->SetLocalScale({-1, 1});
  }

 private:
  // The bow knocks on the rocks: the boat bumps back and tips, the cross shows on it, and the
  // harbour starts again a moment later.
  void Wreck() {
    tween::PunchPosition(boat, {24, 0}, 0.5f, 6);
    tween::PunchRotation(boat, -12, 0.6f, 5);
    WrongRightEffect::Instance()->NextAt(boat->Position());
    EndsOnWin::WrongAnswer();
    RestartSoon(kWreck);
  }

  SCENE_FIELDS(boat, obs, goObj, buomObj);
  SCENE_METHODS(OnclickStart, OnclickDone);
};
REGISTER_COMPONENT(Level_163);
