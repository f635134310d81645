#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Four shoppers look innocent; only the sniffer dog, held up to each in turn, finds the thief. Each
// one sniffed answers: the innocent shrug and smile. At the thief the dog has a good sniff first;
// then he breaks into a sweat and makes to bolt, the dog stands at his feet barking at him, and the
// officer, or the thief himself, may be tapped to catch him.
class Level_167 : public BaseLevel {
  static constexpr float kSniff = 0.2f;  // World units from the thief, while the dog is held.
  static constexpr float kInFront = 85;  // Across, from a shopper's middle, in the level's units.
  static constexpr float kCounterFoot = -170;    // The dog held above this is at the counter.
  static constexpr float kSniffSeconds = 0.55f;  // The dog's sniff at the thief, seen in full.
  static constexpr float kToThief = 0.4f, kOfficerRun = 0.45f;

  Ref<Button> man, keTrom, ongGia, baGia, duaTre;  // The officer, the thief and three shoppers.
  Ref<Image> manLook;                              // The officer's face, which turns to the chase.
  Ref<Node> dogObj, posManRun;
  Ref<Node> posDogBark;  // At the thief's feet, beside where the officer stops.
  Sprite keTromRun, manRun;
  bool isEnd = false;    // The thief has bolted.
  bool isFound = false;  // The dog has reached him, and sniffs.
  bool isChoiceDog = false;
  Node* sniffing = nullptr;  // Whom the held dog is in front of.

  void Start() override {
    BaseLevel::Start();
    man->onClick.AddListener(this, [this] { CheckAnswer(); });
    keTrom->onClick.AddListener(this, [this] { isFound ? CheckAnswer() : WrongAnswer(); });
    WrongOnTap({ongGia, baGia, duaTre});
  }

  void Update() override {
    Node* before = std::exchange(sniffing, isChoiceDog ? InFrontOf() : nullptr);
    if (sniffing && sniffing != before) Sniff(sniffing);
    if (!isChoiceDog ||
        !Arrives(isFound, sniffing == keTrom->node() || Within(keTrom, dogObj, kSniff))) {
      return;
    }
    // The dog stays where it found him, on its lead, until it has sniffed him out.
    dogObj->Get<DragUI>()->SetActiveDrag(false);
    isChoiceDog = false;
    if (sniffing != keTrom->node()) Sniff(keTrom->node());
    After(kSniffSeconds, [this] { FindOut(); });
  }

  void FindOut() {
    if (isEnd) return;
    isEnd = true;
    SetPicture(keTrom, keTromRun);
    manLook->sprite = manRun;
    keTrom->node()->Get<Animator>()->Play("sneak");
    man->node()->Get<Animator>()->Play("ready");
    tween::Move(man, posManRun->Position(), kOfficerRun).Unscaled();
    tween::Move(dogObj, posDogBark->Position(), kToThief).Unscaled();
    dogObj->Get<Animator>()->Play("bark");
  }

  // The shopper whose face, or the counter below it, the dog is held up to.
  Node* InFrontOf() const {
    const Vec2 dog = dogObj->LocalPosition();
    if (dog.y < kCounterFoot) return nullptr;
    for (Button* person : {keTrom.Pointer(), ongGia.Pointer(), baGia.Pointer(), duaTre.Pointer()}) {
      if (std::abs(dog.x - person->node()->LocalPosition().x) <= kInFront) return person->node();
    }
    return nullptr;
  }

  void Sniff(Node* person) {
    dogObj->Get<Animator>()->Play("sniff");
    if (person != keTrom->node()) person->Get<Animator>()->Play("shrug");
  }

  // Once he is caught, nobody in the street is wrong any more.
  void WrongAnswer() override {
    if (!IsSolved()) BaseLevel::WrongAnswer();
  }

  // A tap during the sniff is as good as one after it.
  void CheckAnswer() {
    if (!isFound) return WrongAnswer();
    FindOut();
    RightAnswer();
  }

 public:
  void ChoiceDog(bool held) { isChoiceDog = held; }

 private:
  SCENE_FIELDS(man, keTrom, ongGia, baGia, duaTre, manLook, dogObj, posManRun, posDogBark,
               keTromRun, manRun);
  SCENE_METHODS(ChoiceDog);
};
REGISTER_COMPONENT(Level_167);
