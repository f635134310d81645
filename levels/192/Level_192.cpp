#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// A mouse too fat for its hole: pinched slimmer, it is pushed home. Pushed at its full size it gets
// stuck in the doorway, and the level starts again a second later. The tick of the win shows beside
// the hole, clear of the mouse going in.
class Level_192 : public TicksAt<BaseLevel> {
  static constexpr float kRestartSeconds = 1;

  Ref<Node> mouseScale, tfCheckDone, tfCheckWrong;
  Ref<ZoomObject> zoomObject;
  Ref<DragUI> dragMouse;
  float minMouse = 1;
  Event<> onStuck;      // Pushed to the hole too fat to pass.
  bool isDone = false;  // Slim enough for the hole.
  bool isEnd = false;   // Home, or stuck.

  void Start() override {
    BaseLevel::Start();
    StartRoutine(WhenShrunk(mouseScale, minMouse, [this] {
      zoomObject->isCanZoom = false;
      isDone = true;
    }));
  }

  void OnDisable() override { StopAllRoutines(); }

  void Update() override {
    if (isEnd) return;
    const float x = mouseScale->Position().x;
    if (isDone && x >= tfCheckDone->Position().x) {
      isEnd = true;
      dragMouse->SetActiveDrag(false);
      RightAnswer();
    } else if (!isDone && x >= tfCheckWrong->Position().x) {
      isEnd = true;
      dragMouse->SetActiveDrag(false);
      onStuck.Invoke();
      WrongAnswer();
    }
  }

  void WrongAnswer() override {
    BaseLevel::WrongAnswer();
    After(kRestartSeconds, [this] {
      if (!IsSolved()) ResetLevel();
    });
  }

  // The scene's own controls may bind this; the hole alone decides.
  void CheckWrong() {}

  SCENE_FIELDS(mouseScale, minMouse, zoomObject, dragMouse, tfCheckDone, tfCheckWrong, onStuck);
  SCENE_METHODS(CheckWrong);
};
REGISTER_COMPONENT(Level_192);
