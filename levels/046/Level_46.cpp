#include <algorithm>

#include "levels/common/mechanisms/drags/DecoyLevel.h"
#include "levels/common/mechanisms/gestures/Touches.h"
#include "levels/common/mechanisms/reactions/Wiggle.h"

// A cat and a dog fight until each is held by a finger and they are pulled apart.
class Level_46 : public DecoyLevel {
  // In world units. The grip is 80 pixels of a screen 720 wide, and as large on any other.
  static constexpr float kGrip = 0.4f;
  static constexpr float kApartHeld = 1.7f, kApartReleased = 1.6f;

  struct Fighter {
    Ref<Button> animal;
    Vec2 posStart{0};
    std::optional<int> idTouch;  // The finger that holds it.

    bool Take(const Touch& touch) {
      if (idTouch || glm::distance(TouchInWorld(touch), animal->Position()) >= kGrip) return false;
      idTouch = touch.fingerId;
      return true;
    }

    // Only sideways. Without its finger it stays where it stands.
    void Follow(const std::vector<Touch>& touches) {
      const auto touch = std::ranges::find(touches, idTouch, &Touch::fingerId);
      if (touch == touches.end()) return idTouch.reset();
      animal->SetPosition({TouchInWorld(*touch).x, animal->Position().y});
    }

    void GoBack() { animal->SetPosition(posStart); }
  };

  Ref<Button> theCat, theDog;
  std::vector<Ref<Button>> theWrong;
  Fighter cat, dog;
  int countClick = 0;  // Fingers down on the animals.

  void Start() override {
    DecoyLevel::Start();
    WrongOnTap(theWrong);
    cat = {theCat, theCat->Position(), {}};
    dog = {theDog, theDog->Position(), {}};
  }

  void Update() override {
    if (IsSolved()) return;
    const std::vector<Touch> touches = TouchesDown();
    for (const Touch& touch : touches) {
      if (!cat.Take(touch)) dog.Take(touch);
    }
    cat.Follow(touches);
    dog.Follow(touches);
    if (touches.empty()) GoBack();
    if (cat.idTouch && dog.idTouch && Distance(theCat, theDog) > kApartHeld) RightAnswer();
  }

  void OnPointDown() { ++countClick; }

  void OnPointUp() {
    if (countClick >= 2) CheckAnswer();
    if (IsSolved()) return;
    countClick = 0;
    GoBack();
  }

  // An animal let go of without the fight being broken up shrugs the finger off.
  void Shrug(Node* animal) {
    if (!IsSolved()) animal->Get<Wiggle>()->Rock();
  }

  void CheckAnswer() {
    if (Distance(theCat, theDog) >= kApartReleased) RightAnswer();
  }

  void GoBack() {
    cat.GoBack();
    dog.GoBack();
  }

  SCENE_FIELDS(theCat, theDog, theWrong);
  SCENE_METHODS(OnPointDown, OnPointUp, Shrug, CheckAnswer);
};
REGISTER_COMPONENT(Level_46);
