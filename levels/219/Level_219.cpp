#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/games/Walker.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// The treehouse stands far above a leap, and the lift that it lacks is the question's. Dropped
// into the shaft, the word settles with its top at the grass; the monkey steps onto it and rides
// up to the platform, from where it walks in at the door.
class Level_219 : public WalkingLevel<WordLevel> {
 public:
  void JumpMonkey() override {
    if (!isMonkeyMoveOnText) WalkingLevel::JumpMonkey();
  }

  // The end of the word's drag: over the shaft it glides to the foot of the post, and anywhere
  // else back into the question.
  void DropText() {
    if (!IsOver(TextDrag, shaft)) {
      word->GlideHome(kSpringBack);
      return;
    }
    TextDrag->isCanActive = false;
    isHooked = true;
    // Grown to the size of a lift, whatever the length of the word in this language.
    const Rect top = deck->Bounds();
    const float grown = std::clamp(kLiftWidth / top.Size().x, 1.f, kMostGrown);
    const float above = (top.max.y - TextDrag->Position().y) * grown;
    const Vec2 place = posFinishText->Position() - Vec2(top.Size().x * grown / 2, above);
    tween::Scale(TextDrag, grown, kSettle);
    tween::Move(TextDrag, place, kSettle).Then([this] {
      deck->SetEnabled(true);
      isSettled = true;
    });
  }

 private:
  static constexpr float kSpringBack = 0.3f, kSettle = 0.2f, kStepOn = 0.5f, kRide = 0.5f;
  static constexpr float kLiftWidth = 0.68f, kMostGrown = 1.3f;  // World units; a scale.

  void Play() override {
    // From the drop on, the word hangs from the pulley by the hook, whose cable follows it.
    if (isHooked) hook->SetPosition(hitch->Position());
    if (isMonkeyMoveOnText) return;
    Walk(monkeyRigi);
    if (!isEnd) TestLift();
  }

  // The lift picks the monkey up while its top lies at the grass.
  void TestLift() {
    if (!isSettled || isRidden) return;
    if (std::abs(deck->Bounds().max.y - posFinishText->Position().y) > kReach) return;
    isRidden = isMonkeyMoveOnText = true;
    const float from = monkeyRigi->Position().x, to = TextDrag->Position().x;
    ShowGait(to > from ? 1 : -1);
    tween::Value(this, from, to, kStepOn, [this](float x) {
      monkeyRigi->SetPosition({x, monkeyRigi->Position().y});
    }).Then([this] { Ride(); });
  }

  void Ride() {
    ShowGait(0);
    const float rise = posEndText->Position().y - deck->Bounds().max.y;
    wordBody->GlideTo(TextDrag->Position() + Vec2(0, rise), kRide, [this] {
      isMonkeyMoveOnText = false;
      // Up there, the far edge of the lift holds the monkey as a rail would.
      const float half = monkeyRigi->node()->Get<Collider2D>()->Bounds().Size().x / 2;
      limitLeft->SetPosition({deck->Bounds().min.x + half, limitLeft->Position().y});
    });
  }

  Ref<DragUI> TextDrag;
  Ref<QuestionWord> word;     // TextDrag's node.
  Ref<Rigidbody2D> wordBody;  // Kinematic, so that it carries what stands on it.
  Ref<Collider2D> deck;       // The top of the word, solid once it has settled.
  Ref<Node> shaft;            // Where a dropped word is taken in; a child of the level, as it is.
  Ref<Node> posFinishText;    // The grass at the post: where the word's top and far end settle.
  Ref<Node> posEndText;       // The height of the platform, to which the word's top rises.
  Ref<Node> hook;             // At the end of the pulley's cable, by its eye.
  Ref<Node> hitch;            // The point of the word that the hook's eye holds.
  bool isMonkeyMoveOnText = false, isSettled = false, isRidden = false, isHooked = false;

  SCENE_FIELDS(TextDrag, word, wordBody, deck, shaft, posEndText, posFinishText, hook, hitch);
  SCENE_METHODS(DropText);
};
REGISTER_COMPONENT(Level_219);
