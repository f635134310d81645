#include <algorithm>

#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/Dial.h"

// Three balls potted must make 30, which three odd numbers never do, but the 9 rolled over by
// dragging it upwards comes up a 6: 6 + 11 + 13. The tick of the win shows on the felt, clear of
// the pocket that the last ball went into.
class Level_235 : public TicksAt<RestartsOnWrong<BaseLevel>> {
 public:
  void TouchKimDai() { dial.Grip(); }
  void LetGo() { dial.LetGo(number9); }

  // A ball let go of goes into the empty pocket under it; anywhere else it springs back.
  void Drop(Node* ball) {
    const auto found = std::ranges::find_if(balls, [ball](Node* each) { return each == ball; });
    if (found == balls.end()) return;
    for (int slot = 0; slot < std::ssize(viewNumber); ++slot) {
      if (filled[slot] || !Within(ball, viewNumber[slot], kReach)) continue;
      ball->Get<DragUI>()->SetActiveDrag(false);
      ball->SetActive(false);
      SetInt(kNumbers[found - balls.begin()], slot);
      return;
    }
  }

 private:
  static constexpr int kNumbers[] = {1, 3, 5, 7, 9, 11, 13, 15};  // Of the balls, as spNumber.
  static constexpr int kNine = 4;
  static constexpr int kTarget = 30, kBalls = 3;
  static constexpr float kReach = 0.45f;        // From the pocket's middle, in world units.
  static constexpr float kWrongSeconds = 0.5f;  // The wrong total is seen before the table is set.
  static constexpr float kUpsideDown = 180, kSettleSeconds = 0.15f;
  static constexpr float kSunk = 0.5f;    // A potted ball's scale, down in its pocket.
  static constexpr float kDropFrom = 24;  // Above its place in the pocket, where it starts to sink.
  static constexpr float kSinkSeconds = 0.35f;

  std::vector<Ref<Image>> viewNumber;  // What each pocket shows.
  std::vector<Sprite> spNumber;
  std::vector<Ref<Node>> balls;  // In the order of kNumbers.
  Ref<Node> number9;
  Event<> onMissed;  // The third ball potted, short of 30 or past it.
  FlipDial dial;
  std::vector<bool> filled;
  int countAdd = 0, sum = 0;

  void Start() override {
    RestartsOnWrong::Start();
    filled.assign(viewNumber.size(), false);
  }

  // Comes to rest as a 6, square on, so that it reads as one.
  void Update() override {
    if (!isEnd && dial.Turn(number9)) tween::Rotate(number9, kUpsideDown, kSettleSeconds);
  }

  // Counts the ball in the pocket and, at the third, judges the total.
  void SetInt(int number, int slot) {
    if (countAdd >= kBalls) return;
    const bool isSwap = number == kNumbers[kNine] && dial.IsTurned();
    sum += isSwap ? 6 : number;
    Image* view = viewNumber[slot];
    view->sprite = spNumber[(number - 1) / 2];
    const Vec2 upright = isSwap ? Vec2(-1, -1) : Vec2(1, 1);  // The 9 drawn upside down.
    view->SetLocalScale(upright);
    view->SetActive(true);
    filled[slot] = true;
    // Dropping in: it shrinks as it sinks behind the pocket's near half, till only its top shows.
    const float rest = view->LocalPosition().y;
    view->SetLocalY(rest + kDropFrom);
    tween::MoveLocalY(view, rest, kSinkSeconds).SetEase(Ease::InQuad);
    tween::Scale(view, upright * kSunk, kSinkSeconds).SetEase(Ease::InQuad);
    if (++countAdd < kBalls) return;
    if (sum == kTarget) return RightAnswer();
    onMissed.Invoke();
    After(kWrongSeconds, [this] { WrongAnswer(); });
  }

  SCENE_FIELDS(viewNumber, spNumber, balls, number9, onMissed);
  SCENE_METHODS(TouchKimDai, LetGo, Drop);
};
REGISTER_COMPONENT(Level_235);
