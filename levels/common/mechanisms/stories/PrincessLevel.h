#pragma once

#include "levels/common/mechanisms/drags/DecoyLevel.h"
#include "levels/common/mechanisms/drags/Dial.h"
#include "levels/common/mechanisms/stories/Curtain.h"

// The sleeping princess of common/princess/bedroom, with two curtains to pull and a clock to wind.
class PrincessLevel : public DecoyLevel {
 public:
  void Start() override;
  void Update() override;

 protected:
  // A curtain that is let go wide open stays so.
  virtual void OnEndDrag(bool isLeft);
  // Once a frame: turns the long hand with the finger, and the short one on by `degrees`.
  // Returns the finger's direction if the hands have moved.
  std::optional<Vec2> WindClock(float degrees);
  void GetUp();

  Ref<Curtain> rectCurtain_Left, rectCurtain_Right;
  Ref<Node> center;    // Of the clock's face.
  Ref<Node> kimDai;    // The long hand.
  Ref<Node> kimNgan;   // The short hand.
  int countSwipe = 0;  // Curtains opened.

 private:
  void OnDrag(bool /*isLeft*/) { isOnDrag = true; }
  void TouchKimDai() { dial_.Grip(); }
  void KeepCurtainsOnRod();

  Ref<Button> theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theRock;
  Ref<Image> thePrincess_Getup;
  bool isOnDrag = false;
  Dial dial_;

  SCENE_FIELDS(theCurtain_Left, theCurtain_Right, thePrince, thePrincess, theSpeaker, theRock,
               thePrincess_Getup, center, kimDai, kimNgan);
  SCENE_METHODS(OnDrag, OnEndDrag, TouchKimDai);
};
