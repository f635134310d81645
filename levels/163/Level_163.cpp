#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// The wind blows a sailing boat onto the rocks, unless the player turns the wind round in time.
class Level_163 : public EndsOnWin<BaseLevel> {
  static constexpr float kDrift = 5;     // Seconds from the start to the rocks.
  static constexpr float kHome = 150;    // Level units past its start, by the quay.
  static constexpr float kSailHome = 3;  // Seconds.

  Ref<Node> boat, obs;  // The boat and the rocks.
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
    const Vec2 rocks{obs->Position().x, boat->Position().y};
    drift_ = tween::Move(boat, rocks, kDrift).SetEase(Ease::Linear).Then([this] { WrongAnswer(); });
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
  SCENE_FIELDS(boat, obs, goObj, buomObj);
  SCENE_METHODS(OnclickStart, OnclickDone);
};
REGISTER_COMPONENT(Level_163);
