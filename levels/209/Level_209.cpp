#include "game/interaction/ZoomObject.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The huge bulb fits the lamp once pinched small; then the switch lights the room.
class Level_209 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.3f;

  float minScaleLight = 0.7f, maxScaleLight = 1;  // Of the bulb's picture, to fit the socket.
  Ref<DragUI> lightObj;   // The bulb; its first child is its picture, which can be pinched.
  Ref<Node> pubObj;       // The socket.
  Ref<Image> congTacImg;  // The switch.
  Sprite congTacOnSpr;
  bool isLight = false;

  void OnDragLight() { CheckAnswres(); }

  // Also at the end of each pinch, so that a bulb resized where it lies counts too.
  void CheckAnswres() {
    if (isLight) return;
    Node* picture = lightObj->node()->Children().at(0);
    const float scale = picture->LocalScale().x;
    if (scale > maxScaleLight || scale < minScaleLight) return;
    if (!Within(lightObj, pubObj, kReach)) return;
    lightObj->node()->SetPosition(pubObj->Position());
    lightObj->isCanActive = false;
    picture->Get<ZoomObject>()->SetEnabled(false);
    picture->Get<Image>()->shadow = false;  // Off the floor.
    isLight = true;
  }

  void CheckOnLight() {
    if (isLight) congTacImg->sprite = congTacOnSpr;
    Check(isLight);
  }

  SCENE_FIELDS(minScaleLight, maxScaleLight, lightObj, pubObj, congTacImg, congTacOnSpr);
  SCENE_METHODS(OnDragLight, CheckAnswres, CheckOnLight);
};
REGISTER_COMPONENT(Level_209);
