#include <algorithm>

#include "levels/common/Level.h"

namespace {

constexpr int kNone = -1;

// A tile with a digit.
struct NumberScene {
  int value = 0;
  Ref<Node> objectNumber;
  Vec2 remberPos{0};              // Its home, in the world.
  int remberIndexParent = kNone;  // The frame that holds it.

  RECORD_FIELDS(value, objectNumber);
};

// A frame for one digit of the addition.
struct FarmeScene {
  Ref<Node> objectFarme;
  bool isHasNumberOn = false;
  int value = kNone;

  RECORD_FIELDS(objectFarme);
};

}  // namespace

// Seven digits complete the addition ### + 9# = ###, whose frames are numbered in that order.
class Level_97 : public BaseLevel {
  static constexpr float kReach = 0.25f;
  static constexpr float kGlideSeconds = 0.5f;
  static constexpr int kGivenTens = 90;

  std::vector<NumberScene> numbers;
  std::vector<FarmeScene> farmes;
  Ref<Node> parentNumberFirst;

  void Start() override {
    BaseLevel::Start();
    for (NumberScene& number : numbers) number.remberPos = number.objectNumber->Position();
  }

  // Shows the tile above the others, whether it comes from the desk or from a frame.
  void Lift(Node* tile) {
    tween::Kill(tile);
    tile->SetAsLastSibling();
    tile->Parent()->SetAsLastSibling();
  }

  void OnEndDragObject(int index) {
    NumberScene& number = numbers.at(index);
    const int found = FreeFrameNear(number.objectNumber);
    if (number.remberIndexParent != kNone) Fill(farmes[number.remberIndexParent], kNone);
    number.remberIndexParent = found;
    if (found == kNone) return Glide(number.objectNumber, parentNumberFirst, number.remberPos);

    FarmeScene& frame = farmes[found];
    Glide(number.objectNumber, frame.objectFarme, frame.objectFarme->Position());
    Fill(frame, number.value);
    CheckAnswer();
  }

  int FreeFrameNear(const Node* tile) const {
    for (int i = 0; i < std::ssize(farmes); ++i) {
      if (!farmes[i].isHasNumberOn && Distance(farmes[i].objectFarme, tile) <= kReach) return i;
    }
    return kNone;
  }

  static void Fill(FarmeScene& frame, int value) {
    frame.value = value;
    frame.isHasNumberOn = value != kNone;
  }

  static void Glide(Node* tile, Node* parent, Vec2 to) {
    tile->SetParent(parent);
    tween::Kill(tile);
    tween::Move(tile, to, kGlideSeconds);
  }

  int ThreeDigitsFrom(int first) const {
    return 100 * farmes.at(first).value + 10 * farmes.at(first + 1).value +
           farmes.at(first + 2).value;
  }

  void CheckAnswer() {
    if (!std::ranges::all_of(farmes, &FarmeScene::isHasNumberOn)) return;
    const int sum = ThreeDigitsFrom(0) + kGivenTens + farmes.at(3).value;
    sum == ThreeDigitsFrom(4) ? RightAnswer() : WrongAnswer();
  }

  SCENE_FIELDS(numbers, farmes, parentNumberFirst);
  SCENE_METHODS(Lift, OnEndDragObject);
};
REGISTER_COMPONENT(Level_97);
