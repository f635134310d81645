#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/taps/Knock.h"

// A crow hoards shiny things: shaking its tree three times drops the door key from the nest.
class Level_155 : public EndsOnWin<BaseLevel> {
  static constexpr int kTapsToDrop = 3;
  // Where the key lands: on the lawn between the pot and the trunk, clear of both.
  static constexpr float kLawnX = 0.38f, kLawnY = -1.3f;
  static constexpr float kReach = 0.3f;

  Ref<Node> treeObj, DoorObj;
  Ref<DragUI> keyObj;
  Event<> onKeyDrop;  // The key leaves the nest.
  int numShakeTree = 0;

  void Start() override {
    EndsOnWin::Start();
    keyObj->node()->SetActive(false);
    keyObj->isCanActive = false;
  }

  void ShakeTree() {
    SwingFromRest(treeObj, 20, 0.3f, 10);
    if (++numShakeTree < kTapsToDrop) return;
    // A key in the player's hand stays there.
    if (keyObj->isDraging) return;
    keyObj->node()->SetActive(true);
    onKeyDrop.Invoke();
    tween::Move(keyObj, {kLawnX, kLawnY}, 0.5f).Then([this] { keyObj->isCanActive = true; });
  }

  void Update() override {
    if (isEnd || !keyObj->node()->ActiveSelf()) return;
    if (glm::distance(DoorObj->Position(), keyObj->Position()) < kReach) RightAnswer();
  }

  SCENE_FIELDS(treeObj, keyObj, DoorObj, onKeyDrop);
  SCENE_METHODS(ShakeTree);
};
REGISTER_COMPONENT(Level_155);
