#include <cmath>

#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Nothing may stay grey: the clouds must rain on the field, the sapling must grow in it and the
// question must be painted before the clouds are pushed away.
class Level_244 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.25f;  // World units.
  static constexpr float kEdgeX = 300;    // Level units from the middle.
  static constexpr float kGoneX = 1000;   // Level units: well off the screen.
  static constexpr Color kPainted{0, 1, 0, 1};

  Ref<DragUI> dragCloud1, dragCloud2, dragTK, dragSon;
  Ref<Image> viewRain, viewCo, viewTK;
  Sprite spCo, spTK;
  bool isDone = false, isDone2 = false, isDone3 = false;
  bool isLeaving = false;  // The clouds are on their way out, and the level is as good as won.

  void Update() override {
    if (Arrives(isDone, Within(dragCloud1, dragCloud2, kReach))) {
      tween::Fill(viewRain, 1, 1).Then([this] {
        viewCo->sprite = spCo;
        viewRain->node()->SetActive(false);
      });
      CheckAnswer();
    }
    if (!isDone) return;
    if (Arrives(isDone2, Within(dragTK, viewCo, kReach))) {
      viewTK->sprite = spTK;
      CheckAnswer();
    }
    if (isDone2 && Arrives(isDone3, Within(dragSon, txtQuestion, kReach))) {
      txtQuestion->color = kPainted;
      CheckAnswer();
    }
  }

 public:
  // Once all is green and both clouds lie out at the edges, they sail off and the level is won.
  // The clouds can still be caught on the way, so the check answers only once.
  void CheckAnswer() {
    if (isLeaving || !(isDone && isDone2 && isDone3)) return;
    if (!AtEdge(dragCloud1) || !AtEdge(dragCloud2)) return;
    isLeaving = true;
    SailAway(dragCloud1);
    SailAway(dragCloud2).Then([this] { RightAnswer(); });
  }

  // The watering can starts the level over, but not once the clouds are leaving.
  void WrongAnswer() override {
    if (isLeaving) return;
    EndsOnWin::WrongAnswer();
    RestartSoon();
  }

 private:
  static bool AtEdge(const DragUI* cloud) { return std::abs(cloud->LocalPosition().x) >= kEdgeX; }

  static Tween SailAway(DragUI* cloud) {
    return tween::MoveLocalX(cloud, cloud->LocalPosition().x > 0 ? kGoneX : -kGoneX, 1);
  }

  SCENE_FIELDS(dragCloud1, dragCloud2, dragTK, dragSon, viewRain, viewCo, viewTK, spCo, spTK);
  SCENE_METHODS(CheckAnswer);
};
REGISTER_COMPONENT(Level_244);
