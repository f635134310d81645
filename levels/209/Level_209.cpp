#include "game/interaction/ZoomObject.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The huge bulb fits the lamp once pinched small; then the switch lights the room. The tick shows
// beside the switch, which is seen to flip.
class Level_209 : public TicksAt<EndsOnWin<BaseLevel>> {
  static constexpr float kReach = 0.3f;

  float minScaleLight = 0.7f, maxScaleLight = 1;  // Of the bulb's picture, to fit the socket.
  Ref<DragUI> lightObj;   // The bulb; its first child is its picture, which can be pinched.
  Ref<Node> pubObj;       // The socket.
  Ref<Node> seatObj;      // Where the tip of the bulb's screw goes, in the socket.
  Ref<Image> congTacImg;  // The switch.
  Sprite congTacOnSpr;
  Event<> onTooBig;  // The big bulb was tried in the socket, and goes back to the floor.
  bool isLight = false;
  Vec2 floorSpot_;  // Where the bulb lies at the start.

  void StartLevel() override {
    BaseLevel::StartLevel();
    floorSpot_ = lightObj->Position();
  }

  void OnDragLight() { CheckAnswres(); }

  // Also at the end of each pinch, so that a bulb resized where it lies counts too.
  void CheckAnswres() {
    if (isLight) return;
    Node* picture = lightObj->node()->Children().at(0);
    const float scale = picture->LocalScale().x;
    if (scale > maxScaleLight || scale < minScaleLight) return;
    if (!Within(lightObj, pubObj, kReach)) return;
    Seat(picture);
    lightObj->isCanActive = false;
    picture->Get<ZoomObject>()->SetEnabled(false);
    picture->Get<Image>()->shadow = false;  // Off the floor.
    isLight = true;
  }

  // Its screw goes down into the socket, at whatever size it was taken.
  void Seat(const Node* picture) {
    const float base = picture->LocalToWorld().Bounds(picture->OwnRect()).min.y;
    lightObj->node()->SetPosition(seatObj->Position() + Vec2(0, lightObj->Position().y - base));
  }

  // A bulb still too big, let go on the socket, bumps the lamp and goes back to the floor.
  void OnDropLight() {
    CheckAnswres();
    const float scale = lightObj->node()->Children().at(0)->LocalScale().x;
    if (isLight || scale <= maxScaleLight || !Within(lightObj, pubObj, kReach)) return;
    onTooBig.Invoke();
    tween::Move(lightObj, floorSpot_, 0.4f);
  }

  void CheckOnLight() {
    if (isLight) congTacImg->sprite = congTacOnSpr;
    Check(isLight);
  }

  SCENE_FIELDS(minScaleLight, maxScaleLight, lightObj, pubObj, seatObj, congTacImg, congTacOnSpr,
               onTooBig);
  SCENE_METHODS(OnDragLight, OnDropLight, CheckAnswres, CheckOnLight);
};
REGISTER_COMPONENT(Level_209);
