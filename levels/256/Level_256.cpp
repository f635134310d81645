#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/drags/Floor.h"

// The fox's cup game: guessing loses, so lift the cups off the ball and hand it back to the puppy.
class Level_256 : public EndsOnWin<BaseLevel> {
  static constexpr float kClear = 0.5f;    // From each cup, for the ball to be out.
  static constexpr float kOnPuppy = 0.5f;  // From the puppy's middle: anywhere on it.
  static constexpr Floor kGround{.left = -330, .right = 330, .bottom = -440, .top = -420};
  static constexpr Vec2 kMarkAbove{0,
                                   1.6f};  // World units from the puppy: clear of it and the ball.

  Ref<DragUI> dragUI1;                    // The ball.
  Ref<DragUI> dragUI2, dragUI3, dragUI4;  // The cups.
  Ref<Node> posEnd;                       // The puppy's paws.
  Ref<Node> puppy;
  bool isDone = false;

  void Update() override {
    const bool isOut = !Within(dragUI1, dragUI2, kClear) && !Within(dragUI1, dragUI3, kClear) &&
                       !Within(dragUI1, dragUI4, kClear);
    Arrives(isDone, isOut);
    if (!isDone || !dragUI1->isCanActive || !Within(dragUI1, puppy, kOnPuppy)) return;
    dragUI1->SetPosition(posEnd->Position());
    WrongRightEffect::Instance()->NextAt(puppy->Position() + kMarkAbove);
    RightAnswer();
    dragUI1->SetActiveDrag(false);
  }

  // A tapped cup is a guess, and the fox plays again, until the ball is out: then there is
  // nothing left to guess, and the cups only rock.
  void WrongAnswer() override {
    if (isDone) return;
    EndsOnWin::WrongAnswer();
    RestartSoon();
  }

 public:
  // Whatever is let go of away from the puppy comes down onto the grass in front of the stump,
  // clear of the fox, where it can be picked up again.
  void OnDropped(Node* thing) {
    if (isEnd || (thing == dragUI1->node() && isDone && Within(dragUI1, puppy, kOnPuppy))) return;
    FallToFloor(thing, kGround);
  }

 private:
  SCENE_FIELDS(dragUI1, dragUI2, dragUI3, dragUI4, posEnd, puppy);
  SCENE_METHODS(OnDropped);
};
REGISTER_COMPONENT(Level_256);
