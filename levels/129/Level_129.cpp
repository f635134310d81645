#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Floor.h"
#include "levels/common/mechanisms/drags/HomePlaces.h"

// The storeroom is full, but there is a cellar under each rug: a crate fits down the hatch.
class Level_129 : public EndsOnWin<BaseLevel> {
 public:
  // After each pull of a rug: pulled well away, or off the most of its hatch, it shows the hatch,
  // which then takes a crate wherever the rug is left.
  void CheckDis() {
    Uncover(tf1, v1, box1);
    Uncover(tf2, v2, box2);
  }

  // A crate let go anywhere but down a hatch: all four slide back; the rugs stay.
  void WrongAnswer() override {
    if (isEnd) return;
    EndsOnWin::WrongAnswer();
    crateHomes.SendBack();
  }

  // A rug let go: it lies down on the floor rather than hang on the wallpaper.
  void LayRug(int which) {
    CheckDis();
    FallToFloor(which == 1 ? tf1.Pointer() : tf2.Pointer(), kFloor);
  }

  // A crate has gone down: the man smiles and jumps for joy.
  void PlayerSmile() {
    for (Node* moved : {tf1.Pointer(), tf2.Pointer(), tf4.Pointer(), tf5.Pointer(), tf6.Pointer(),
                        tf7.Pointer()}) {
      moved->Get<Image>()->raycastTarget = false;
    }
    imgPlayer->sprite = spPlayerSmile;
    manAnim->Play("cheer");
    tween::Value(this, 0, 1, kCheerSeconds, [](float) {}).Then([this] { RightAnswer(); });
  }

 private:
  static constexpr float kUncover = 1;          // World units a rug must go from its place.
  static constexpr float kShown = 0.5f;         // Of a hatch, bared, that opens it however near.
  static constexpr float kCheerSeconds = 0.8f;  // His first jumps, before the popup.
  // The boards between the wall and the foot of the card, for a rug's middle.
  static constexpr Floor kFloor{.left = -245, .right = 245, .bottom = -425, .top = -175};

  void Start() override {
    EndsOnWin::Start();
    v1 = tf1->Position();
    v2 = tf2->Position();
    crateHomes.Remember({tf4, tf5, tf6, tf7});
  }

  // How much of the hatch the rug still lies over, from 0 to 1. The two share the card's units.
  static float Covered(const Node* rug, const Node* hatch) {
    const Vec2 a = rug->LocalPosition(), b = hatch->LocalPosition();
    const Vec2 ra = rug->Size() / 2.0f, rb = hatch->Size() / 2.0f;
    const float w = std::min(a.x + ra.x, b.x + rb.x) - std::max(a.x - ra.x, b.x - rb.x);
    const float h = std::min(a.y + ra.y, b.y + rb.y) - std::max(a.y - ra.y, b.y - rb.y);
    if (w <= 0 || h <= 0) return 0;
    return w * h / (4 * rb.x * rb.y);
  }

  void Uncover(Node* rug, Vec2 start, Collider2D* hatch) {
    if (hatch->Enabled()) return;
    const bool away = glm::distance(rug->Position(), start) > kUncover;
    if (!away && Covered(rug, hatch->node()) > 1 - kShown) return;
    hatch->SetEnabled(true);
    rug->Get<Image>()->raycastTarget = false;
    rug->SetParent(node());  // Out of the card, so that it is drawn wherever it was left.
  }

  Ref<Node> tf1, tf2;             // The rugs.
  Ref<BoxCollider2D> box1, box2;  // The hatches under them.
  Ref<Node> tf4, tf5, tf6, tf7;   // The crates.
  Ref<Image> imgPlayer;           // The removal man.
  Ref<Animator> manAnim;          // His cheer.
  Sprite spPlayerSmile;
  Vec2 v1{0}, v2{0};  // Where the rugs lay at the start, in world units.
  HomePlaces crateHomes;

  SCENE_FIELDS(tf1, tf2, box1, box2, tf4, tf5, tf6, tf7, imgPlayer, manAnim, spPlayerSmile);
  SCENE_METHODS(CheckDis, LayRug);
};
REGISTER_COMPONENT(Level_129);

// A crate; it settles in the first open hatch that it meets.
class Level_129_Box : public Component {
 public:
  // Let go short of a hatch. A drop right onto one, before the contact is told, still counts.
  void EndDrag() {
    if (isDone) return;
    if (Collider2D* hatch = Physics2D::OverlapCircle(Position(), kProbe); hatch && IsHatch(hatch)) {
      return Arrive(hatch);
    }
    levelCurrent->WrongAnswer();
  }

  bool isDone = false;

 private:
  static constexpr float kProbe = 0.05f;  // World units round its middle.

  static bool IsHatch(const Collider2D* other) { return other->node()->tag == "Finish"; }

  void OnTriggerEnter2D(Collider2D* other) override {
    if (!isDone && IsHatch(other)) Arrive(other);
  }

  void Arrive(Collider2D* hatch) {
    isDone = true;
    tween::Move(this, hatch->Position(), 0.3f);
    tween::Scale(this, 0.8f, 0.3f);
    levelCurrent->PlayerSmile();
  }

  Ref<Level_129> levelCurrent;

  SCENE_FIELDS(levelCurrent);
  SCENE_METHODS(EndDrag);
};
REGISTER_COMPONENT(Level_129_Box);
