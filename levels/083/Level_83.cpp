#include "core/toolbox/Helper.h"
#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/drags/DropTests.h"
#include "levels/common/mechanisms/reactions/Wiggle.h"

// A circle of light is swept through a dark cave until it is centred on the diamond.
class Level_83 : public BaseLevel {
  static constexpr float kReach = 0.08f;
  static constexpr float kAnswerDelay = 0.75f;

  Ref<Node> circleFind, diamodObj, handObj;
  Ref<DragUI> circleDrag;
  std::vector<Ref<Wiggle>> theGlitter;  // What shines and is not the diamond.
  Event<> onFound;                      // For what the scene shows until the answer comes.
  bool isWin = false;

  void OnStartLevel() { handObj->SetActive(false); }

  void OnDrag() {
    if (isWin) return;
    OnStartLevel();
    if (Distance(diamodObj, circleFind) > kReach) return;
    circleDrag->SetActiveDrag(false);
    isWin = true;
    onFound.Invoke();
    StartRoutine(Helper::StartAction([this] { RightAnswer(); }, kAnswerDelay));
  }

  // A light that is let go with the diamond well inside it centres itself. Left on anything else
  // that shines, it has found the wrong thing.
  void OnRelease() {
    if (isWin) return;
    if (SettleOn(circleFind, diamodObj)) return OnDrag();
    for (const auto& glitter : theGlitter) {
      if (!IsOver(circleFind, glitter)) continue;
      glitter->Rock();
      WrongAnswer();
    }
  }

  SCENE_FIELDS(circleFind, diamodObj, handObj, circleDrag, theGlitter, onFound);
  SCENE_METHODS(OnStartLevel, OnDrag, OnRelease);
};
REGISTER_COMPONENT(Level_83);
