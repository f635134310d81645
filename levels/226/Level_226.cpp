#include "engine/animation/Animator.h"
#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// No post reaches the island: the letter goes into the bottle, which can then be thrown into the
// sea, and a wave takes it out and it floats over to the friend. The postbox, whether tapped or
// posted into, and the paper plane start the level again.
class Level_226 : public RestartsOnWrong<BaseLevel> {
  Ref<DragUI> dragUI1;  // The bottle, locked until the letter is in it.
  Ref<DragUI> dragUI2;  // The letter.
  Ref<Node> tfCheck;    // Where the wave takes the bottle out.
  Ref<Node> sea;        // All the water, where the bottle may be dropped.
  Ref<Node> shore;      // The water at the island's beach, where the bottle washes up.
  Ref<Node> rolled;     // The letter rolled up inside the bottle.
  Ref<Node> wave, postbox;
  bool isDone1 = false, isDone2 = false;

  void Update() override {
    if (dragUI2->isCanActive && Arrives(isDone1, Within(dragUI1, dragUI2, kReach))) {
      dragUI1->SetActiveDragNew(true);
      dragUI2->SetActiveDrag(false);
      dragUI2->SetActive(false);
      rolled->SetActive(true);
    }
    if (!isDone1 || !Arrives(isDone2, OnSea())) return;
    // The bottle itself makes the whole journey, so that its cork and letter go with it.
    dragUI1->SetActiveDrag(false);
    wave->SetActive(true);
    wave->Get<Animator>()->Play("splash");
    GlideTo(dragUI1, tfCheck, kToWave).Then([this] { FloatAcross(); });
  }

  // Laid on its side and bobbing, it grows small with the distance as it goes.
  void FloatAcross() {
    dragUI1->node()->Get<Image>()->shadow = false;  // No ground beneath it now.
    dragUI1->node()->Get<Animator>()->Play("bob");
    tween::Rotate(dragUI1, kAfloat, kTurn);
    tween::Scale(dragUI1, kFar, kAcross).SetEase(Ease::InOutSine);
    GlideTo(dragUI1, shore, kAcross).SetEase(Ease::InOutSine).Then([this] {
      rolled->SetActive(false);  // The friend has it now.
      WrongRightEffect::Instance()->NextAt(shore->Position() + kMarkBeside);
      RightAnswer();
    });
  }

  // The bottle's middle over the water, anywhere along the shore.
  bool OnSea() const { return WorldBox(sea).Contains(dragUI1->Position()); }

  // The letter let go on the postbox is sent by post, as a tap on the postbox would.
  void Post() {
    if (Within(dragUI2, postbox, kPostReach)) WrongAnswer();
  }

  static constexpr float kReach = 0.25f;     // World units, from the letter to the bottle.
  static constexpr float kPostReach = 0.4f;  // World units, from the letter to the postbox.
  static constexpr float kToWave = 0.4f;     // Seconds.
  static constexpr float kAcross = 1.2f;     // Seconds.
  static constexpr float kTurn = 0.4f;       // Seconds.
  static constexpr float kAfloat = -78;      // Degrees: it lies on the water, neck to the island.
  static constexpr float kFar = 0.32f;       // Its scale at the island.
  inline static const Vec2 kMarkBeside{-0.6f,
                                       0.3f};  // World units: over the sea, left of the island.

  SCENE_FIELDS(dragUI1, dragUI2, tfCheck, sea, shore, rolled, wave, postbox);
  SCENE_METHODS(Post);
};
REGISTER_COMPONENT(Level_226);
