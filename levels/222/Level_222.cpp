#include <array>
#include <cmath>

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/drags/Arrival.h"
#include "levels/common/mechanisms/reactions/Wiggle.h"

// A sheep will not go into the pen alone: led past the others, it gathers them into a flock that
// follows it, and a flock of five goes in. A sheep that the leader comes near turns to it and takes
// a step after it, so that leading reads before it joins. Let go short of that, each sheep runs
// back to its own patch of grass; one taken alone to the pen looks back at the others and says, in
// a bubble that goes with it, that it wants them. The wolf scatters them, and the level starts
// again.
class Level_222 : public RestartsOnWrong<BaseLevel> {
  Ref<Node> tfCheckDone;              // Inside the pen.
  std::vector<Ref<DragUI>> lsDragUI;  // The five sheep.
  Ref<Node> baa;  // The bubble over a sheep that will not go in alone, with the flock in it.
  bool isDone = false;
  int count = 0;  // Sheep gathered behind a leader.
  std::vector<Vec2> homes_;
  std::vector<bool> noticed_;  // Each sheep has turned to the present leader.
  Node* refused_ = nullptr;    // The sheep that the bubble is over.
  Subscription baaShown_;

  void Start() override {
    BaseLevel::Start();
    for (const Ref<DragUI>& sheep : lsDragUI) homes_.push_back(sheep->LocalPosition());
    noticed_.assign(lsDragUI.size(), false);
  }

  void Update() override {
    if (baa->ActiveSelf() && refused_) baa->SetPosition(refused_->Position() + kBaaAbove);
    if (isDone || count > kFollowers) return;
    DragUI* leader = Dragged();
    if (!leader) return noticed_.assign(lsDragUI.size(), false);
    for (size_t i = 0; i < lsDragUI.size(); ++i) {
      DragUI* sheep = lsDragUI[i];
      if (sheep == leader || !sheep->isCanActive) continue;
      if (!Within(sheep, leader, kReach)) {
        Notice(i, leader);
        continue;
      }
      sheep->SetActiveDrag(false);
      tween::Kill(sheep);  // Its step after the leader.
      sheep->node()->SetParent(leader->node());
      FaceLeft(sheep->node(), true);  // As the leader faces.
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

  // Close to the leader, a sheep turns to it and steps after it, once while it stays close.
  void Notice(size_t i, DragUI* leader) {
    DragUI* sheep = lsDragUI[i];
    const bool near = Within(sheep, leader, kNotice);
    if (!near && !Within(sheep, leader, kForget)) noticed_[i] = false;
    if (!near || noticed_[i]) return;
    noticed_[i] = true;
    const Vec2 toward = leader->Position() - sheep->Position();
    FaceLeft(sheep->node(), toward.x < 0);
    sheep->node()->Get<Animator>()->Play("hop");
    const Vec2 step = toward.x < 0 ? Vec2{-kStep, 0} : Vec2{kStep, 0};
    tween::MoveLocal(sheep, homes_[i] + step, kStepSeconds);
  }

  // The ewe is drawn facing left.
  static void FaceLeft(Node* sheep, bool left) {
    Vec2 scale = sheep->LocalScale();
    scale.x = std::abs(scale.x) * (left ? 1 : -1);
    sheep->SetLocalScale(scale);
  }

  // It looks back at the flock, and its bubble, with the flock drawn in it, goes home with it.
  void Bleat(Node* sheep) {
    float others = 0;
    for (const Ref<DragUI>& other : lsDragUI) others += other->Position().x - sheep->Position().x;
    FaceLeft(sheep, others < 0);
    if (auto* wiggle = sheep->Get<Wiggle>()) wiggle->Rock();
    refused_ = sheep;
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
  static constexpr float kNotice = 0.6f, kForget = 0.8f;  // World units, to turn to the leader.
  static constexpr float kStep = 18;                      // The level's units.
  static constexpr float kFallIn = 0.2f, kRunHome = 0.5f, kBaaSeconds = 1.6f, kStepSeconds = 0.25f;
  // Beside and behind the leader, in its own units, small enough for the flock to fit the pen.
  inline static const std::array<Vec2, kFollowers> kPlaces{
      {{-100, 25}, {100, 25}, {-55, -60}, {55, -60}}};
  inline static const Vec2 kBaaAbove{0.25f, 0.5f};  // World units.

  SCENE_FIELDS(tfCheckDone, lsDragUI, baa);
  SCENE_METHODS(Scatter);
};
REGISTER_COMPONENT(Level_222);
