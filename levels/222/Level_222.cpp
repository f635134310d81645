#include <array>

#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/reactions/Wiggle.h"

// A sheep will not go into the pen alone: led past the others, it gathers them into a flock that
// follows it, and a flock of five goes in. Let go short of that, each sheep runs back to its own
// patch of grass; one taken alone to the pen bleats first. The wolf scatters them, and the level
// starts again.
class Level_222 : public RestartsOnWrong<BaseLevel> {
  Ref<Node> tfCheckDone;              // Inside the pen.
  std::vector<Ref<DragUI>> lsDragUI;  // The five sheep.
  Ref<Node> baa;                      // The bleat, shown over a sheep that will not go in alone.
  bool isDone = false;
  int count = 0;  // Sheep gathered behind a leader.
  std::vector<Vec2> homes_;
  Subscription baaShown_;

  void Start() override {
    BaseLevel::Start();
    for (const Ref<DragUI>& sheep : lsDragUI) homes_.push_back(sheep->LocalPosition());
  }

  void Update() override {
    if (isDone || count > kFollowers) return;
    DragUI* leader = Dragged();
    if (!leader) return;
    for (const Ref<DragUI>& sheep : lsDragUI) {
      if (sheep == leader || !sheep->isCanActive || !Within(sheep, leader, kReach)) continue;
      sheep->SetActiveDrag(false);
      sheep->node()->SetParent(leader->node());
      // Each falls in at a place of its own behind the leader, so that none stands on another.
      tween::MoveLocal(sheep, kPlaces[count], kFallIn);
      ++count;
    }
    if (count < kFollowers || !Arrives(isDone, Within(leader, tfCheckDone, kReach))) return;
    leader->SetActiveDrag(false);
    GlideTo(leader, tfCheckDone, kFallIn);
    RightAnswer();
  }

  // A drop short of the win: the flock breaks up, and a sheep that was alone at the pen bleats.
  void Scatter(Node* dropped) {
    if (isDone) return;
    if (count < kFollowers && Within(dropped, tfCheckDone, kReach)) Bleat(dropped);
    for (size_t i = 0; i < lsDragUI.size(); ++i) {
      DragUI* sheep = lsDragUI[i];
      if (sheep->isCanActive) continue;
      sheep->node()->SetParent(dropped->Parent());
      sheep->SetActiveDrag(true);
      tween::MoveLocal(sheep, homes_[i], kRunHome).SetEase(Ease::OutQuad);
    }
    count = 0;
  }

  void Bleat(Node* sheep) {
    if (auto* wiggle = sheep->Get<Wiggle>()) wiggle->Rock();
    baa->SetPosition(sheep->Position() + kBaaAbove);
    baa->SetActive(true);
    baaShown_.Dispose();
    baaShown_ = After(kBaaSeconds, [this] { baa->SetActive(false); });
  }

  // The first sheep of the list that is being dragged, if any.
  DragUI* Dragged() const {
    for (const Ref<DragUI>& sheep : lsDragUI) {
      if (sheep->isDraging) return sheep;
    }
    return nullptr;
  }

  static constexpr float kReach = 0.25f;  // World units, to join the flock and to enter the pen.
  static constexpr int kFollowers = 4;    // The leader and four more are the whole flock.
  static constexpr float kFallIn = 0.2f, kRunHome = 0.5f, kBaaSeconds = 0.9f;
  // Beside and behind the leader, in its own units, small enough for the flock to fit the pen.
  inline static const std::array<Vec2, kFollowers> kPlaces{
      {{-100, 25}, {100, 25}, {-55, -60}, {55, -60}}};
  inline static const Vec2 kBaaAbove{0.2f, 0.45f};  // World units.

  SCENE_FIELDS(tfCheckDone, lsDragUI, baa);
  SCENE_METHODS(Scatter);
};
REGISTER_COMPONENT(Level_222);
