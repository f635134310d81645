#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/interaction/DragUI.h"
#include "game/level/WrongRightEffect.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// A frond of the palm, where the monkey can land. The level reads the sides from its own list,
// pointsIndexRerence; this one says what the frond was drawn as.
class Level_178_Point : public Component {
  int side = 0;  // 0: left of the trunk; 1: right.

  SCENE_FIELDS(side);
};
REGISTER_COMPONENT(Level_178_Point);

// The monkey climbs the palm a frond at a time, leaping left or right, and the tree slides down
// under it after each leap. A leap to a side with no frond drops it. At the crown a snake waits on
// the right and there is only air on the left: the top that the question means is the word "top",
// and from the last frond, and only there, the monkey can be dragged up onto it.
class Level_178 : public EndsOnWin<WordLevel> {
 public:
  void Start() override {
    EndsOnWin::Start();
    monkeyObj->isCanActive = false;
    monkeyRigi->gravityScale = 0;
    leftBtn->onClick.RemoveAllListeners();
    leftBtn->onClick.AddListener(this, [this] { TabLeft(); });
    rightBtn->onClick.RemoveAllListeners();
    rightBtn->onClick.AddListener(this, [this] { TabRight(); });
    currentPoint = -1;
    iconMonkey = monkeyObj->node()->Children().front();
  }

  void Update() override {
    if (isEnd) return;
    if (Input::KeyPressed(Key::Left)) TabLeft();
    if (Input::KeyPressed(Key::Right)) TabRight();
    if (Within(monkeyObj, finishObj, kReach)) {
      Arrive();
      return;
    }
    MoveMap();
  }

  void TabLeft() {
    if (isEnd || isCanMoveMap) return;
    if (IsAtTop() || pointsIndexRerence[currentPoint + 1] != kLeft) return Slip(kLeft);
    Leap(posMonkeyLeft, kLeft);
  }

  void TabRight() {
    if (isEnd || isCanMoveMap) return;
    if (IsAtTop()) return MeetSnake();
    if (pointsIndexRerence[currentPoint + 1] != kRight) return Slip(kRight);
    Leap(posMonkeyRight, kRight);
  }

 private:
  static constexpr int kLeft = 0, kRight = 1;
  static constexpr float kReach = 0.2f;                            // World units, from the word.
  static constexpr float kHangBelow = 0.4f, kHangingScale = 0.5f;  // World units; a scale.
  static constexpr float kMapSpeed = 5;                            // World units a second.
  static constexpr float kLeapSeconds = 0.1f;
  static constexpr float kSlipRise = 0.5f;  // World units, straight up.
  static constexpr float kSlipSeconds = 0.5f, kFallSeconds = 0.5f, kBittenSeconds = 0.5f;

  bool IsAtTop() const { return currentPoint == int(points.size()) - 1; }

  // The picture faces the trunk from either side: unmirrored on the left, mirrored on the right.
  void Face(int side) { iconMonkey->SetLocalScale({side == kLeft ? 1.f : -1.f, 1}); }

  void Play(const char* clip) { iconMonkey->Get<Animator>()->Play(clip); }

  void Leap(const SceneObject* landing, int side) {
    Play("leap");
    tween::Move(monkeyObj, landing->Position(), kLeapSeconds).Then([this, side] { Face(side); });
    ++currentPoint;
    if (IsAtTop()) monkeyObj->isCanActive = true;
    isCanMoveMap = true;
  }

  // The tree slides down until the frond that the monkey leapt for is under it.
  void MoveMap() {
    if (!isCanMoveMap) return;
    Map->Translate({0, -kMapSpeed * Time::Delta()});
    const float frond = points[currentPoint]->Position().y;
    if (frond > monkeyObj->Position().y) return;
    monkeyObj->SetPosition({monkeyObj->Position().x, frond});
    isCanMoveMap = false;
  }

  // A leap into the air: up, and then down under its own weight, and the climb starts again.
  void Slip(int side) {
    isEnd = true;
    monkeyObj->isCanActive = false;
    Face(side);
    Play("slip");
    const Vec2 peak = monkeyObj->Position() + Vec2{0, kSlipRise};
    tween::Move(monkeyObj, peak, kSlipSeconds).Then([this] {
      monkeyRigi->gravityScale = 1;
      After(kFallSeconds, [this] { Lose(); });
    });
  }

  void MeetSnake() {
    isEnd = true;
    monkeyObj->isCanActive = false;
    Face(kRight);
    tween::Move(monkeyObj, snakeTrans->Position(), kLeapSeconds).Then([this] {
      Play("bitten");
      snakeTrans->Get<Animator>()->Play("strike");
      After(kBittenSeconds, [this] { Lose(); });
    });
  }

  // The loss decided the level when the monkey left the tree, so its wrong mark is the plain one
  // of the level, which the decision would otherwise silence.
  void Lose() {
    WordLevel::WrongAnswer();
    ResetLevel();
  }

  // Let go on the word, or not, the monkey hangs from it, small, just under it: so the word
  // stays to be read, and the tick shows by him.
  void Arrive() {
    monkeyObj->isCanActive = false;
    monkeyObj->isDraging = false;
    const Vec2 seat = finishObj->Position() - Vec2{0, kHangBelow};
    tween::Move(monkeyObj, seat, kLeapSeconds);
    tween::Scale(monkeyObj, kHangingScale, kLeapSeconds);
    WrongRightEffect::Instance()->NextAt(seat);
    RightAnswer();
  }

  Ref<Button> leftBtn, rightBtn;
  Ref<DragUI> monkeyObj;
  Ref<Rigidbody2D> monkeyRigi;
  std::vector<Ref<Level_178_Point>> points;  // From the bottom up.
  std::vector<int> pointsIndexRerence;       // The side of each of `points`.
  Ref<Node> finishObj, Map, posMonkeyLeft, posMonkeyRight, snakeTrans;

  Node* iconMonkey = nullptr;
  int currentPoint = -1;  // The frond that the monkey is on; -1 at the foot of the tree.
  bool isCanMoveMap = false;

  SCENE_FIELDS(leftBtn, rightBtn, monkeyObj, monkeyRigi, points, pointsIndexRerence, finishObj, Map,
               posMonkeyLeft, posMonkeyRight, snakeTrans);
  SCENE_METHODS(TabLeft, TabRight);
};
REGISTER_COMPONENT(Level_178);
