#include <algorithm>
#include <cmath>
#include <utility>

#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Arrival.h"

// Nothing may stay grey: the clouds must rain on the field, the sapling must grow in it and the
// question must be painted before the clouds are pushed away.
class Level_244 : public EndsOnWin<BaseLevel> {
  static constexpr float kReach = 0.25f;                    // World units.
  static constexpr float kEdgeX = 300;                      // Level units from the middle.
  static constexpr float kGoneX = 1000;                     // Level units: well off the screen.
  static constexpr Color kPainted{0.24f, 0.56f, 0.23f, 1};  // A leaf green that reads on paper.
  static constexpr Vec2 kPairOffset{-120, 40};  // Level units: the rain cloud's neighbour.
  static constexpr float kRestartSeconds = 1;

  Ref<DragUI> dragCloud1, dragCloud2, dragTK, dragSon;
  Ref<Image> viewRain, viewCo, viewTK;
  Ref<Node> wateringCan;
  Ref<Node> plantAt;    // Where the sapling's mound sits in the hole.
  Event<> onPaintMiss;  // The paint let go where it paints nothing.
  Sprite spCo, spTK;
  bool isDone = false, isDone2 = false, isDone3 = false;
  int gone = 0;  // Clouds that have sailed off.
  Vec2 home1_{0}, home2_{0};

  void Start() override {
    EndsOnWin::Start();
    home1_ = dragCloud1->LocalPosition();
    home2_ = dragCloud2->LocalPosition();
  }

  void Update() override {
    if (Arrives(isDone, Within(dragCloud1, dragCloud2, kReach))) {
      // The two clouds settle side by side, so that both still read as clouds to push.
      Vec2 beside = dragCloud2->LocalPosition() + kPairOffset;
      beside.x = std::clamp(beside.x, -kEdgeX + 40, kEdgeX - 40);
      tween::MoveLocal(dragCloud1, beside, 0.4f);
      tween::Fill(viewRain, 1, 1).Then([this] {
        viewCo->sprite = spCo;
        viewRain->node()->SetActive(false);
      });
      CheckAnswer();
    }
    if (!isDone) return;
    if (Arrives(isDone2, Within(dragTK, viewCo, kReach))) {
      // It settles with its mound in the hole and stays planted.
      dragTK->SetActiveDrag(false);
      GlideTo(dragTK, plantAt, 0.2f);
      viewTK->sprite = spTK;
      CheckAnswer();
    }
    if (isDone2 && Arrives(isDone3, Within(dragSon, txtQuestion, kReach))) {
      txtQuestion->color = kPainted;
      CheckAnswer();
    }
  }

 public:
  // Once all is green, a cloud pushed out to an edge sails off out of sight, and the level is won
  // when both have gone. Before that, a cloud pushed out drifts back into the sky: it is still
  // needed.
  void CheckAnswer() {
    for (auto [cloud, home] :
         {std::pair<DragUI*, Vec2>{dragCloud1, home1_}, {dragCloud2, home2_}}) {
      if (!cloud->isCanActive || !AtEdge(cloud)) continue;
      if (!(isDone && isDone2 && isDone3)) {
        tween::MoveLocal(cloud, home, 0.6f);
        continue;
      }
      cloud->SetActiveDrag(false);
      SailAway(cloud).Then([this] {
        if (++gone == 2) RightAnswer();
      });
    }
  }

  // The paint paints only the question, and only once the field and the tree are green; let go
  // anywhere else it drips and goes back to its place.
  void PaintDropped() {
    if (!(isDone3 && Within(dragSon, txtQuestion, kReach))) onPaintMiss.Invoke();
  }

  // The watering can shows its cross where it was dropped, and a moment later the level starts
  // over, but not once a cloud is leaving.
  void WrongAnswer() override {
    if (gone > 0 || !dragCloud1->isCanActive || !dragCloud2->isCanActive) return;
    WrongRightEffect::Instance()->NextAt(wateringCan->Position());
    EndsOnWin::WrongAnswer();
    RestartSoon(kRestartSeconds);
  }

 private:
  static bool AtEdge(const DragUI* cloud) { return std::abs(cloud->LocalPosition().x) >= kEdgeX; }

  static Tween SailAway(DragUI* cloud) {
    return tween::MoveLocalX(cloud, cloud->LocalPosition().x > 0 ? kGoneX : -kGoneX, 1);
  }

  SCENE_FIELDS(dragCloud1, dragCloud2, dragTK, dragSon, viewRain, viewCo, viewTK, wateringCan,
               plantAt, onPaintMiss, spCo, spTK);
  SCENE_METHODS(CheckAnswer, PaintDropped);
};
REGISTER_COMPONENT(Level_244);
