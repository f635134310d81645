#include "core/toolbox/Helper.h"
#include "game/level/WrongRightEffect.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/words/WordLevel.h"

// The tap runs into the drain, and nothing reaches the pond. The question, long and straight, is
// the chute that carries the water over.
class Level_248 : public WordLevel {
  static constexpr float kReach = 0.5f;            // World units.
  static constexpr Vec2 kMarkBeside{0.45f, 1.3f};  // From the pond: clear of the chute's words.

  Ref<Node> posCheckText, water;
  Ref<Node> posChute;  // Further down the stream, so that the tilted chute stays inside the card.
  Ref<Image> chauObj;
  Sprite sprtChauDone;
  Ref<DragUI> TxtDrag;  // On the question's word, which is the whole sentence.
  bool isEnd = false;

  void Update() override {
    if (!Arrives(isEnd, Within(TxtDrag, posCheckText, kReach))) return;
    TxtDrag->isCanActive = false;
    GlideTo(TxtDrag, posChute, 0.3f).Then([this] { Pour(); });
  }

  // The chute tilts down to the pond as the stream swings onto it.
  void Pour() {
    tween::Rotate(TxtDrag, -52, 0.5f);
    StartRoutine(Helper::StartAction(
        [this] {
          tween::Rotate(water, 40, 0.5f).Then([this] {
            chauObj->sprite = sprtChauDone;
            WrongRightEffect::Instance()->NextAt(chauObj->Position() + kMarkBeside);
            RightAnswer();
          });
        },
        0.3f));
  }

  // The bucket and the hose answer wrong until the water is on its way, and then only spring back.
  void WrongAnswer() override {
    if (!isEnd) WordLevel::WrongAnswer();
  }

  SCENE_FIELDS(posCheckText, posChute, water, chauObj, sprtChauDone, TxtDrag);
};
REGISTER_COMPONENT(Level_248);
