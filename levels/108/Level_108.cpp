#include <algorithm>
#include <array>
#include <set>

#include "engine/physics/Collider2D.h"
#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

class Level_108;

// A skittle, or a free spot on the table where one may stand. Both are numbered into one list;
// only skittles are dragged, and only spots are taken.
class Level_108_Player : public Component {
 public:
  void EndDrag();
  void ResetPlayer();
  void SetTouchable(bool touchable);

  int ID = 0;  // Its index in the level's list.
  Ref<Level_108> level_Current;
  bool isObjectCheckDone = false;  // One of the three skittles that must move.
  bool isCheckDone = false;        // That skittle stands on a spot of the turned triangle.
  bool isTaken = false;            // A spot that a skittle stands on.
  int ID_Trigger = -1;             // The spot it went to, or -1.
  Vec2 posStart{0};                // Local, at the start.

  // The spots at the corners of the turned triangle. Any of them completes it for any of the three
  // skittles; the hint takes the skittles of lsPlayerMain to them in this order.
  static constexpr std::array arrIDDone{9, 12, 20};
  // The numbers of the spots, where a skittle may be put down; the others are skittles.
  static constexpr std::array arrIDSwap{4, 8, 9, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22};

 private:
  void Start() override { posStart = LocalPosition(); }
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;
  // The nearest free spot that it lies over, or -1.
  int FreeSpotUnder() const;

  // Every spot that it lies over now: leaving one spot leaves the others it still touches.
  std::set<int> spotsUnder;

  SCENE_FIELDS(ID, level_Current, isObjectCheckDone);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_108_Player);

// Ten skittles make a triangle that points at the ball; three moves turn it round.
class Level_108 : public EndsOnWin<BaseLevel> {
 public:
  // After each move: the third one decides.
  void CheckDone() {
    if (amountSwap < 3) return;
    const bool turned = std::ranges::all_of(lsPlayerMain, [](auto& p) { return p->isCheckDone; });
    if (turned) {
      RightAnswer();
      SetAllTouchable(false);
    } else {
      WrongAnswer();
      SetAllTouchable(true);
    }
  }

  // Every skittle goes back where it began, and the count of moves with it.
  void WrongAnswer() override {
    if (isEnd) return;
    EndsOnWin::WrongAnswer();
    amountSwap = 0;
    ResetAllPos();
  }

  // The three skittles glide to their places and back; no popup opens.
  void UseHint() override {
    if (!isEnd && !isHinting) StartRoutine(ShowWay());
  }

  Level_108_Player* GetPosPlayer(int id) const { return lsPlayer[id]; }
  bool IsHinting() const { return isHinting; }

  int amountSwap = 0;  // Moves since the last reset.

 private:
  static constexpr float kGlideSeconds = 1;
  static constexpr float kShowSeconds = 1.5f;  // The turned triangle stays this long.

  void ResetAllPos() {
    for (auto& player : lsPlayer) player->ResetPlayer();
  }

  void SetAllTouchable(bool touchable) {
    for (auto& player : lsPlayer) player->SetTouchable(touchable);
  }

  Routine ShowWay() {
    isHinting = true;
    SetAllTouchable(false);
    for (size_t i = 0; i < lsPlayerMain.size(); ++i) {
      const int goal = Level_108_Player::arrIDDone[i];
      tween::MoveLocal(lsPlayerMain[i], lsPlayer[goal]->LocalPosition(), kGlideSeconds);
    }
    co_await Seconds(kGlideSeconds + kShowSeconds);
    // The moves made before the hint are undone with the skittles, so they count no more.
    amountSwap = 0;
    ResetAllPos();
    SetAllTouchable(true);
    isHinting = false;
  }

  std::vector<Ref<Level_108_Player>> lsPlayer;      // Skittles and spots, by number.
  std::vector<Ref<Level_108_Player>> lsPlayerMain;  // The three that must move.
  bool isHinting = false;

  SCENE_FIELDS(lsPlayer, lsPlayerMain);
};
REGISTER_COMPONENT(Level_108);

namespace {

bool IsSwapSpot(int id) {
  return std::ranges::find(Level_108_Player::arrIDSwap, id) != Level_108_Player::arrIDSwap.end();
}

}  // namespace

void Level_108_Player::OnTriggerEnter2D(Collider2D* other) {
  if (other->node()->tag != "Player") return;
  if (auto* spot = other->node()->Get<Level_108_Player>(); spot && IsSwapSpot(spot->ID)) {
    spotsUnder.insert(spot->ID);
  }
}

void Level_108_Player::OnTriggerExit2D(Collider2D* other) {
  if (auto* spot = other->node()->Get<Level_108_Player>()) spotsUnder.erase(spot->ID);
}

int Level_108_Player::FreeSpotUnder() const {
  int nearest = -1;
  float best = 0;
  for (const int id : spotsUnder) {
    const Level_108_Player* spot = level_Current->GetPosPlayer(id);
    const float apart = Distance(this, spot);
    if (spot->isTaken || (nearest >= 0 && apart >= best)) continue;
    nearest = id;
    best = apart;
  }
  return nearest;
}

void Level_108_Player::EndDrag() {
  if (level_Current->IsHinting()) return;
  ID_Trigger = FreeSpotUnder();
  if (ID_Trigger < 0) return SetLocalPosition(posStart);
  SetTouchable(false);
  Level_108_Player* spot = level_Current->GetPosPlayer(ID_Trigger);
  spot->isTaken = true;
  SetLocalPosition(spot->LocalPosition());
  if (isObjectCheckDone && std::ranges::find(arrIDDone, ID_Trigger) != arrIDDone.end())
    isCheckDone = true;
  ++level_Current->amountSwap;
  level_Current->CheckDone();
}

void Level_108_Player::ResetPlayer() {
  SetLocalPosition(posStart);
  ID_Trigger = -1;
  isCheckDone = false;
  isTaken = false;
}

void Level_108_Player::SetTouchable(bool touchable) {
  // Spots are drawn on the table and never take touches.
  if (node()->Get<DragUI>()) node()->Get<Image>()->raycastTarget = touchable;
}
