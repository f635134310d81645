#include "levels/common/mechanisms/answers/TypedNumberLevel.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// The photo shows him bald. The clippers have no battery until the remote's is held to them; then,
// held to his one hair, they shave it off, and none is left.
class Level_158 : public TypedNumberLevel {
 public:
  Level_158() : TypedNumberLevel(0) {}

  // The battery's press (true) and release (false): it joins the clippers only while held.
  void ChoicePin(bool held) { isChoicePin = held; }

 private:
  static constexpr float kPinReach = 0.15f;  // World units from the battery to the clippers.
  static constexpr float kHairReach = 0.2f;  // From the clippers to the hair.

  Ref<DragUI> pinObj, tongder;  // The battery and the clippers.
  Ref<Node> hairObj;
  Event<> onPinAdded, onShaved;  // For the scene to show them.
  bool isEnd = false, addedPin = false, isChoicePin = false;

  void Update() override {
    if (isEnd) return;
    if (!addedPin && isChoicePin && Arrives(addedPin, Within(pinObj, tongder, kPinReach))) {
      pinObj->node()->SetActive(false);
      onPinAdded.Invoke();
    }
    if (addedPin && Arrives(isEnd, Within(hairObj, tongder, kHairReach))) {
      hairObj->SetActive(false);
      onShaved.Invoke();
    }
  }

  bool IsReady() const override { return isEnd; }

  SCENE_FIELDS(pinObj, tongder, hairObj, onPinAdded, onShaved);
  SCENE_METHODS(ChoicePin);
};
REGISTER_COMPONENT(Level_158);
