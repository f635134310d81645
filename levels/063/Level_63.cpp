/*
 * Shows an open suitcase and judges each drop of the hair by its distance from the case: near
 * enough wins and closes the case over the hidden hair, anything else is wrong. Tapping the
 * suitcase or the other objects is wrong too.
 */
#include "levels/common/mechanisms/drags/DecoyLevel.h"
#include "levels/common/mechanisms/drags/DropTests.h"

// The actress's hair is a wig, and belongs in the suitcase.
class Level_63 : public DecoyLevel {
  Ref<Button> theGirl, theMachine, theLight, theFire;
  Ref<Button> theVali;  // The suitcase.
  Sprite Vali_Open, Vali_Close;
  Ref<Node> transformHair;
  Vec2 posStartHair{0};  // In the world.

  void Start() override {
    BaseLevel::Start();
    // Read before any drag, since a missed drop sends the hair back here.
    posStartHair = transformHair->Position();
    SetPicture(theVali, Vali_Open);
    WrongOnTap({theGirl, theMachine, theLight, theFire, theVali});
  }

  void RightAnswer() override {
    transformHair->SetActive(false);
    SetPicture(theVali, Vali_Close);
    BaseLevel::RightAnswer();
  }

  void EndDrag() {
    SettleOn(transformHair, theVali->node());
    if (Distance(transformHair, theVali) <= 0.25f) return RightAnswer();
    WrongAnswer();
    transformHair->SetPosition(posStartHair);
  }

  SCENE_FIELDS(theGirl, theMachine, theLight, theFire, theVali, Vali_Open, Vali_Close,
               transformHair);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_63);
