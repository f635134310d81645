#include "engine/input/Input.h"
#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/gestures/Pinch.h"

// A canoe in a bottle: pinched small enough to pass the neck, it slides out when the phone is
// tipped to the right.
class Level_131 : public EndsOnWin<BaseLevel> {
  static constexpr float kTipped = 0.5f;  // Of gravity, along the screen's width.

  Ref<Node> canoScale, posEnd;
  Ref<ZoomObject> zoomObject;
  float minCanoScale = 0.3f;
  Event<> onBump;  // A tip while the canoe is still too big: it knocks against the neck.
  Vec3 dir{0};
  bool wasTipped_ = false;

  void Start() override {
    EndsOnWin::Start();
    isEnd = false;
    StartRoutine(WhenShrunk(canoScale, minCanoScale, [this] { zoomObject->isCanZoom = false; }));
  }

  void OnDisable() override { StopAllRoutines(); }

  void Update() override { Acceleration(); }

  void Acceleration() {
    if (isEnd) return;
    const bool isTipped = Input::Acceleration().x >= kTipped;
    const bool tippedNow = isTipped && !wasTipped_;
    wasTipped_ = isTipped;
    if (zoomObject->isCanZoom) {
      if (tippedNow) onBump.Invoke();
      return;
    }
    dir = Input::Acceleration();
    if (dir.x < kTipped) return;
    isEnd = true;
    if (DragUI* drag = zoomObject->node()->Get<DragUI>()) drag->SetActiveDrag(false);
    tween::Move(zoomObject, posEnd->Position(), 1).Then([this] { RightAnswer(); });
  }

  SCENE_FIELDS(canoScale, minCanoScale, zoomObject, posEnd, onBump);
};
REGISTER_COMPONENT(Level_131);
