#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// A TV is not a touch screen: the hand takes the mouse, and the pointer on the TV follows it.
class Level_210 : public TicksAt<EndsOnWin<BaseLevel>> {
  static constexpr float kGrip = 0.2f;  // From the hand's grip to the mouse, in world units.
  static constexpr float kOnPlay = 0.05f;
  static constexpr float kOnButton = 0.25f;  // The play button's radius, in world units.
  static constexpr Vec2 kHeldAt{10, -62};    // The held mouse, in the hand's own units.

  Ref<DragUI> mouse, handDrag;
  Ref<Node> mousePoint, playObj, pointHandRight;
  // The corners of where the hand may go, and of where it may go once it holds the mouse, so that
  // the mouse under it slides on the tabletop.
  Ref<Node> handTopRight, handBotLeft, heldTopRight, heldBotLeft;
  Ref<Node> posLimitLeftTopTV, posLimitRightBotTV;  // Corners of the TV's screen.
  Ref<Image> tiviImg;
  Sprite onTiviSpr;
  bool isControlMouse = false;
  Vec2 offsetFollow{0};  // From the grip to the pointer, in the world, fixed at the grab.

  void OnDragHandRight() {
    if (isEnd) return;
    if (isControlMouse) return Follow();
    if (!Arrives(isControlMouse, Within(pointHandRight, mouse, kGrip))) return;
    Node* held = mouse->node();
    held->SetParent(handDrag->node());
    held->SetSiblingIndex(0);         // Under the fingers,
    held->SetLocalPosition(kHeldAt);  // and peeking out below the palm, so it is seen to be held.
    // Touches on the mouse now go through to the hand that holds it.
    mouse->SetActiveDrag(false);
    handTopRight->SetPosition(heldTopRight->Position());
    handBotLeft->SetPosition(heldBotLeft->Position());
    Node* hand = handDrag->node();
    hand->SetPosition(
        glm::clamp(hand->Position(), heldBotLeft->Position(), heldTopRight->Position()));
    offsetFollow = mousePoint->Position() - pointHandRight->Position();
  }

  void Follow() {
    const Vec2 p = pointHandRight->Position() + offsetFollow;
    const Vec2 leftTop = posLimitLeftTopTV->Position(), rightBot = posLimitRightBotTV->Position();
    mousePoint->SetPosition(
        {glm::clamp(p.x, leftTop.x, rightBot.x), glm::clamp(p.y, rightBot.y, leftTop.y)});
    // A pointer anywhere on the button clicks into its middle, as on a screen that snaps: the tip
    // need not be brought within a few pixels of the middle by hand.
    if (Within(playObj, mousePoint, kOnButton)) mousePoint->SetPosition(playObj->Position());
    if (!Within(playObj, mousePoint, kOnPlay)) return;
    tiviImg->sprite = onTiviSpr;
    playObj->SetActive(false);
    RightAnswer();
  }

  SCENE_FIELDS(mouse, handDrag, mousePoint, playObj, pointHandRight, handTopRight, handBotLeft,
               heldTopRight, heldBotLeft, posLimitLeftTopTV, posLimitRightBotTV, tiviImg,
               onTiviSpr);
  SCENE_METHODS(OnDragHandRight);
};
REGISTER_COMPONENT(Level_210);
