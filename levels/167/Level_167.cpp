#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Four shoppers look innocent; only the sniffer dog, held up to each in turn, finds the thief. Each
// one sniffed answers: the innocent shrug and smile, and the thief breaks into a sweat and makes to
// bolt, and then the officer, or the thief himself, may be tapped to catch him.
class Level_167 : public BaseLevel {
  static constexpr float kSniff = 0.2f;  // World units from the thief, while the dog is held.
  static constexpr float kInFront = 85;  // Across, from a shopper's middle, in the level's units.
  static constexpr float kCounterFoot = -170;  // The dog held above this is at the counter.

  Ref<Button> man, keTrom, ongGia, baGia, duaTre;  // The officer, the thief and three shoppers.
  Ref<Image> manLook;                              // The officer's face, which turns to the chase.
  Ref<Node> dogObj, posManRun, lead;
  Sprite keTromRun, manRun;
  bool isEnd = false;  // The thief has bolted.
  bool isChoiceDog = false;
  Node* sniffing = nullptr;  // Whom the held dog is in front of.

  void Start() override {
    BaseLevel::Start();
    man->onClick.AddListener(this, [this] { CheckAnswer(); });
    keTrom->onClick.AddListener(this, [this] { isEnd ? CheckAnswer() : WrongAnswer(); });
    WrongOnTap({ongGia, baGia, duaTre});
  }

  void Update() override {
    Node* before = std::exchange(sniffing, isChoiceDog ? InFrontOf() : nullptr);
    if (sniffing && sniffing != before) Sniff(sniffing);
    if (!isChoiceDog ||
        !Arrives(isEnd, sniffing == keTrom->node() || Within(keTrom, dogObj, kSniff))) {
      return;
    }
    dogObj->SetActive(false);
    lead->SetActive(false);
    SetPicture(keTrom, keTromRun);
    manLook->sprite = manRun;
    keTrom->node()->Get<Animator>()->Play("sneak");
    man->node()->Get<Animator>()->Play("ready");
    tween::Move(man, posManRun->Position(), 0.2f).Unscaled();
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

  void CheckAnswer() {
    if (isEnd) return RightAnswer();
    WrongAnswer();
  }

 public:
  void ChoiceDog(bool held) { isChoiceDog = held; }

 private:
  SCENE_FIELDS(man, keTrom, ongGia, baGia, duaTre, manLook, dogObj, posManRun, lead, keTromRun,
               manRun);
  SCENE_METHODS(ChoiceDog);
};
REGISTER_COMPONENT(Level_167);
