#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/games/JumpingPlayer.h"
#include "levels/common/mechanisms/games/Steering.h"

class Level_135;

// The kangaroo, which also takes the arrow keys for the arrow buttons.
class Level_135_Player : public JumpingPlayer {
  void Play() override;
};

// A mark that the map's designer puts on what is a reward; nothing reads it.
class Level_135_Object : public Component {
  bool isRewards = false;

  SCENE_FIELDS(isRewards);
};

// Four presents lie along the hills, and the pouch has room for five. The fifth is in the toy
// machine at the end, bought with three taps on its coin (or three pushes of it into the slot)
// once the four are in.
class Level_135 : public JumpingLevel {
 public:
  void Update() override {
    if (isMoveLeft) Scroll(1);
    if (isMoveRight) Scroll(-1);
  }

  void BtnLeft() { Run(isMoveLeft, isMoveRight, -1); }
  void BtnRight() { Run(isMoveRight, isMoveLeft, 1); }
  void BtnNotMoveLeft() { Stop(isMoveLeft); }
  void BtnNotMoveRight() { Stop(isMoveRight); }

  // A present into the pouch, shown in its row of pockets.
  void CheckDoneLevel() override {
    if (isEnd || numObjectPass >= int(lsGifts.size())) return;
    Image* pocket = lsGifts[numObjectPass++];
    pocket->sprite = spGift;
    tween::PunchScale(pocket, Vec2(0.25f), 0.35f, 4);
    if (numObjectPass == kPresents) RightAnswer();
  }

  // Once the four are in, each tap pushes the coin into its slot, turns the knob a third of the
  // way round and lights one of the three dots; the third lets the capsule out.
  void GetCoin() {
    if (numObjectPass < kPresents - 1 || countOnclick >= kTapsToBuy) return;
    coinDots[countOnclick]->color = kDotLit;
    tween::PunchScale(coinDots[countOnclick], Vec2(0.5f), 0.3f, 4);
    ++countOnclick;
    coin->Get<Animator>()->Play("feed");
    tween::RotateBy(knob, -360.f / kTapsToBuy, 0.3f).SetEase(Ease::OutBack);
    if (countOnclick != kTapsToBuy) return;
    anim->Play("crank");
    tween::MoveLocalX(giftPlayer, kCapsuleOut, 0.5f).Then([this] { CheckDoneLevel(); });
  }

  // The coin pushed into the slot by a drag counts as a tap; it glides home either way.
  void DropCoin() {
    if (Distance(coin, coinSlot) < kSlotReach) GetCoin();
  }

  void RestartLevel() override {
    countOnclick = 0;
    JumpingLevel::RestartLevel();
  }

 private:
  static constexpr int kPresents = 5, kTapsToBuy = 3;
  static constexpr float kScrollSpeed = 2;    // World units a second.
  static constexpr float kCapsuleOut = -125;  // In the machine, where the capsule comes to rest.
  static constexpr float kSlotReach = 0.4f;   // World units from the slot.
  static constexpr Color kDotLit{1, 0.788f, 0.2f, 1};  // Sun.

  // The map moves under the kangaroo, the other way from its run, and stops at either end.
  void Scroll(float direction) {
    mapObj->Translate({direction * kScrollSpeed * Time::Delta(), 0});
    mapObj->SetLocalX(std::clamp(mapObj->LocalPosition().x, mapEnd->LocalPosition().x, 0.f));
  }

  void Run(bool& flag, bool other, float facing) {
    if (other) return;
    flag = true;
    imgPlayer->SetLocalScale({facing, 1});
    SetRun(true);
  }

  void Stop(bool& flag) {
    flag = false;
    SetRun(false);
  }

  void SetRun(bool isRun) {
    if (!isPlayerDie) anim->Play(isRun ? "run" : "idle");
  }

  Ref<Node> mapObj, imgPlayer, giftPlayer, coin, coinSlot, knob;
  std::vector<Ref<Image>> coinDots;
  Ref<Node> mapEnd;  // As far as the map scrolls: the machine stands by the kangaroo.
  Ref<Animator> anim;
  std::vector<Ref<Image>> lsGifts;
  Sprite spGift;
  int numObjectPass = 0;

  bool isMoveLeft = false, isMoveRight = false;
  int countOnclick = 0;

  SCENE_FIELDS(mapObj, imgPlayer, giftPlayer, coin, coinSlot, knob, coinDots, mapEnd, anim, lsGifts,
               spGift, numObjectPass);
  SCENE_METHODS(BtnLeft, BtnRight, BtnNotMoveLeft, BtnNotMoveRight, GetCoin, DropCoin);
};

void Level_135_Player::Play() {
  if (!controller) return;
  auto* level = static_cast<Level_135*>(controller);
  RelayArrowKeys([level](bool down) { down ? level->BtnLeft() : level->BtnNotMoveLeft(); },
                 [level](bool down) { down ? level->BtnRight() : level->BtnNotMoveRight(); });
}

REGISTER_COMPONENT(Level_135);
REGISTER_COMPONENT(Level_135_Player);
REGISTER_COMPONENT(Level_135_Object);
