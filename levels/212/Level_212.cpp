#include "levels/common/mechanisms/gestures/HoldLevel.h"

// Two girls want the same puppy. Held long enough, as a photo is, the puppy offers to be copied;
// the copy trots out, and each girl has her own.
class Level_212 : public HoldLevel {
 public:
  Level_212() : HoldLevel(kHoldSeconds) {}

 private:
  static constexpr float kHoldSeconds = 4;
  static constexpr float kApart = 100;  // Local x of each puppy after the split, clear of a girl.

  Ref<Image> imgDog1,
      imgDog2;         // The puppy, and its copy, hidden under it and facing the other way.
  Sprite spDog;        // Either puppy once it has a girl of its own.
  Ref<Node> objCoppy;  // The copy button.

  void Start() override {
    HoldLevel::Start();
    imgDog2->SetEnabled(false);
    objCoppy->SetActive(false);
  }

  // Once the button is up, holding the puppy again offers nothing new.
  bool MayHold() const override { return !objCoppy->ActiveSelf(); }
  void HeldLongEnough() override { objCoppy->SetActive(true); }

  void OnDogDown() { OnPointDown(); }
  void OnDogUp() { OnPointUp(); }

  // One copy only. From this tap on the level has its answer, and takes no other.
  void OnclickCoppy() {
    if (isEnd) return;
    isEnd = true;
    objCoppy->SetActive(false);
    imgDog2->SetEnabled(true);
    tween::MoveLocalX(imgDog1, -kApart, 1);
    tween::MoveLocalX(imgDog2, kApart, 1).Then([this] {
      imgDog1->sprite = spDog;
      imgDog2->sprite = spDog;
      RightAnswer();
    });
  }

  SCENE_FIELDS(imgDog1, imgDog2, spDog, objCoppy);
  SCENE_METHODS(OnDogDown, OnDogUp, OnclickCoppy);
};
REGISTER_COMPONENT(Level_212);
