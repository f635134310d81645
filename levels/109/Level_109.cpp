#include "engine/physics/Collider2D.h"
#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// The castaway's cup is filled from the coconut; the sea and the other finds are no drink.
class Level_109 : public EndsOnWin<BaseLevel> {
 public:
  // The coconut has poured: the other finds stop answering, and the cup fills.
  void LevelDone() {
    for (auto& ball : lsBalls) ball->raycastTarget = false;
    tween::Fill(mask, 1, kPourSeconds);
  }

  static constexpr float kPourSeconds = 1;

 private:
  std::vector<Ref<Image>> lsBalls;  // The finds that are no drink.
  Ref<Image> mask;                  // The drink in the cup.

  SCENE_FIELDS(lsBalls, mask);
};
REGISTER_COMPONENT(Level_109);

// The coconut. Held over the cup, it tips, pours and rolls home.
class Level_109_Box : public Component {
 public:
  // Every drag move: over the cup, it pours at once, before it is let go.
  void OnDrag() {
    if (!isDone && isCheckDone) Pour();
  }
  // Let go over the cup it pours too; anywhere else it is wrong and goes home.
  void EndDrag() {
    if (isDone) return;
    if (isCheckDone) return Pour();
    level_109->WrongAnswer();
    SetLocalPosition(posStart);
  }

 private:
  static constexpr float kTipped = -90;  // Degrees: on its side, its opening over the cup.
  static constexpr float kBackSeconds = 0.5f;

  void Start() override { posStart = LocalPosition(); }
  void OnTriggerEnter2D(Collider2D* other) override {
    if (other->node()->tag == "Finish") isCheckDone = true;
  }
  void OnTriggerExit2D(Collider2D* other) override {
    if (other->node()->tag == "Finish") isCheckDone = false;
  }

  void Pour() {
    isDone = true;
    // The finger may still be down: the coconut no longer follows it.
    node()->Get<DragUI>()->isCanActive = false;
    level_109->LevelDone();
    SetLocalPosition(posEnd->LocalPosition());
    if (mask) tween::Fill(mask, 0, Level_109::kPourSeconds);
    tween::Sequence(this)
        .Append(tween::Rotate(this, kTipped, Level_109::kPourSeconds))
        .Append(tween::Rotate(this, 0, kBackSeconds))
        .Append(tween::MoveLocal(this, posStart, kBackSeconds))
        .Then([this] { level_109->RightAnswer(); });
  }

  Ref<Level_109> level_109;
  Ref<Node> posEnd;          // Where it pours from, beside it.
  OptionalRef<Image> mask;   // Its own milk, if it shows.
  Vec2 posStart{0};          // Local, at the start.
  bool isCheckDone = false;  // Over the cup.
  bool isDone = false;       // It has poured.

  SCENE_FIELDS(level_109, posEnd, mask);
  SCENE_METHODS(OnDrag, EndDrag);
};
REGISTER_COMPONENT(Level_109_Box);
