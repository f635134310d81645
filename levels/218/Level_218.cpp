#include "engine/physics/Rigidbody2D.h"
#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/games/Steering.h"

// A claw machine on the pavement. It takes five coins, and only four lie on its ledge: the fifth
// is in the coin return. Then the claw, steered with the held arrows, lowers at the big button,
// takes the teddy if it is over it, and at the next press lets it go, to fall where it hangs.
class Level_218 : public SteeringLevel<BaseLevel> {
 public:
  void Start() override {
    SteeringLevel::Start();
    gauRigi->gravityScale = 0;
    parentGauStart = gauRigi->node()->Parent();
    depthGauStart = gauRigi->node()->SiblingIndex();
  }

  // The end of a coin's drag: at the slot it drops in and lights a lamp; elsewhere it springs back.
  void OnDragCoin(Node* coinCurrent) {
    if (!Within(coinCurrent, posEndCoin, kReach)) return;
    coinCurrent->SetActive(false);
    if (currentNumCoin < int(lamps.size())) lamps[currentNumCoin]->SetActive(true);
    if (++currentNumCoin > 4 && !isCanPull) {
      isCanPull = true;
      onPaid.Invoke();
    }
  }

  // Before the fifth coin the button only rocks, as it does at every press, and the lamps still
  // dark blink for the coins that the machine waits for.
  void PullMoc() {
    if (!isCanPull && !isEnd) onUnpaid.Invoke();
    if (!isCanPull || isPull || isEnd) return;
    if (isHasGau) return Drop();
    isPull = true;
    onOpen.Invoke();
    tween::Resize(mocBodyObj, {mocBodyObj->Size().x, kArmDown}, kArmSeconds).Then([this] {
      Grab();
      tween::Resize(mocBodyObj, {mocBodyObj->Size().x, kArmUp}, kArmSeconds).Then([this] {
        isPull = false;
      });
    });
  }

 private:
  static constexpr float kReach = 0.2f;  // World units.
  static constexpr float kArmDown = 185, kArmUp = 10, kArmSeconds = 0.3f;

  // The chute's floor lies far below where a held teddy hangs, so only a dropped one arrives.
  void Play() override {
    Steer(mocObj);
    if (!Within(gauRigi, posEnd, kReach)) return;
    // The tick shows on the teddy at the chute's door, wherever the finger was last.
    WrongRightEffect::Instance()->NextAt(gauRigi->Position());
    RightAnswer();
  }

  void Grab() {
    onClose.Invoke();
    if (!Within(mocHeadBodyObj, gauRigi, kReach)) return;
    gauRigi->gravityScale = 0;
    gauRigi->velocity = Vec2(0);
    gauRigi->node()->SetParent(mocHeadBodyObj->node());
    isHasGau = true;
  }

  void Drop() {
    onOpen.Invoke();
    gauRigi->node()->SetParent(parentGauStart);
    gauRigi->node()->SetSiblingIndex(depthGauStart);  // Behind the machine's front again.
    gauRigi->gravityScale = 1;
    isHasGau = false;
  }

  Ref<Node> mocObj;              // The carriage, steered along the rail.
  Ref<Node> mocBodyObj;          // The arm, which hangs from it, pivoted at its top.
  Ref<Node> mocHeadBodyObj;      // Between the claw's fingers, at the foot of the arm.
  Ref<Rigidbody2D> gauRigi;      // The teddy.
  Ref<Node> posEnd;              // Where the teddy comes to rest at the foot of the chute.
  Ref<Node> posEndCoin;          // The slot.
  std::vector<Ref<Node>> lamps;  // One lights for each coin in.
  Event<> onPaid, onUnpaid, onOpen, onClose;
  bool isHasGau = false;

  Node* parentGauStart = nullptr;
  int depthGauStart = 0;
  bool isPull = false, isCanPull = false;
  int currentNumCoin = 0;

  SCENE_FIELDS(mocObj, mocBodyObj, mocHeadBodyObj, gauRigi, isHasGau, posEnd, posEndCoin, lamps,
               onPaid, onUnpaid, onOpen, onClose);
  SCENE_METHODS(OnDragCoin, PullMoc);
};
REGISTER_COMPONENT(Level_218);
