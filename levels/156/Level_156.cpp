#include "engine/input/Input.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/PhoneMotion.h"

// A cat in a locked cage: a knock of the hammer opens the chest, the chest's key opens the cage,
// and still the cat will not come out until the phone is shaken. The tick shows over the chest,
// clear of the cat that lands in front of it.
class Level_156 : public TicksAt<EndsOnWin<BaseLevel>> {
 public:
  // Bound to the hammer's press (true) and release (false): only a held hammer opens the chest.
  void IsChoiceHammer(bool isChoice) { isChoiceHammer = isChoice; }

 private:
  static constexpr float kReach = 0.3f;  // World units, between centres.
  static constexpr float kRunRight = 50;

  Ref<Node> hammer, key;
  Ref<Image> chestImg, lockObj, cageImg, catImg;
  Sprite chestOpen, cageOpen, catRun;
  Event<> onChestOpen, onCageOpen;
  Vec3 shakeDir{0};
  bool isChoiceHammer = false;
  bool isChestOpend = false, isDestroyCage = false;

  void Update() override {
    if (isEnd) return;
    if (!isChestOpend && isChoiceHammer && IsNear(hammer, chestImg)) {
      chestImg->sprite = chestOpen;
      key->SetActive(true);
      isChestOpend = true;
      onChestOpen.Invoke();
    }
    if (!isDestroyCage && isChestOpend && IsNear(key, lockObj)) {
      cageImg->sprite = cageOpen;
      lockObj->node()->SetActive(false);
      key->SetActive(false);
      isDestroyCage = true;
      onCageOpen.Invoke();
    }
    CheckShakeTrigger();
  }

  static bool IsNear(const SceneObject* one, const SceneObject* other) {
    return glm::distance(one->Position(), other->Position()) < kReach;
  }

  // Once the cage stands open, a shake sends the cat running out in front of it.
  void CheckShakeTrigger() {
    if (!isDestroyCage) return;
    shakeDir = Input::Acceleration();
    if (!IsShaken(kShake)) return;
    catImg->sprite = catRun;
    Node* cat = catImg->node();
    cat->SetAsLastSibling();
    cat->SetLocalPosition(cat->LocalPosition() + Vec2(kRunRight, 0));
    RightAnswer();
  }

  SCENE_FIELDS(hammer, key, chestImg, lockObj, cageImg, catImg, chestOpen, cageOpen, catRun,
               onChestOpen, onCageOpen);
  SCENE_METHODS(IsChoiceHammer);
};
REGISTER_COMPONENT(Level_156);
