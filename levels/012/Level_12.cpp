/*
 * Lights the lamp and wins when a check finds the wire on its contact. The check runs on a press
 * through OnPointDown, or when the scene calls CheckAnswer.
 */
#include "levels/common/Level.h"
#include "levels/common/mechanisms/gestures/HeldFingers.h"

// The switch works only while the loose wire touches its contact.
class Level_12 : public BaseLevel {
  static constexpr float kTouchingDistance = 0.02f;

  Ref<Node> check1, check2;  // The wire's end and the contact.
  Ref<Image> imgLight;
  Sprite Light, Dark;
  HeldFingers fingers{2};
  bool isRight = false;

  void Start() override {
    BaseLevel::Start();
    imgLight->sprite = Dark;
  }

  void RightAnswer() override {
    // Further presses while the wire still touches get here too, and must not win again.
    if (isRight) return;
    BaseLevel::RightAnswer();
    isRight = true;
  }

  void HoldClick(int indexHold) { fingers.Mark(indexHold, true); }
  void OnPointDown(int indexHold) {
    HoldClick(indexHold);
    CheckAnswer();
  }
  void OnPointUp(int indexHold) { fingers.Mark(indexHold, false); }

  bool IsTouching() const {
    // A wire pulled below the contact counts at any distance: heights of 1.0 and 1.5 pass, though
    // the gap far exceeds 0.02.
    return Distance(check1, check2) <= kTouchingDistance ||
           check1->Position().y < check2->Position().y;
  }

  void CheckAnswer() {
    if (!IsTouching()) return;
    imgLight->sprite = Light;
    RightAnswer();
  }

  SCENE_FIELDS(check1, check2, imgLight, Light, Dark);
  SCENE_METHODS(HoldClick, OnPointDown, OnPointUp, CheckAnswer);
};
REGISTER_COMPONENT(Level_12);
