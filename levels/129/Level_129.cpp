#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"

// The storeroom is full, but there is a cellar under each rug: a crate fits down the hatch.
class Level_129 : public EndsOnWin<BaseLevel> {
 public:
  // After each pull of a rug: pulled well away, it shows its hatch, which takes a crate.
  void CheckDis() {
    Uncover(tf1, v1, box1);
    Uncover(tf2, v2, box2);
  }

  // A crate let go anywhere but down a hatch: all four slide back; the rugs stay.
  void WrongAnswer() override {
    if (isEnd) return;
    EndsOnWin::WrongAnswer();
    tf4->SetPosition(v4);
    tf5->SetPosition(v5);
    tf6->SetPosition(v6);
    tf7->SetPosition(v7);
  }

  // A crate has gone down: the man smiles and flops down to rest.
  void PlayerSmile() {
    for (Node* moved : {tf1.Pointer(), tf2.Pointer(), tf4.Pointer(), tf5.Pointer(), tf6.Pointer(),
                        tf7.Pointer()}) {
      moved->Get<Image>()->raycastTarget = false;
    }
    imgPlayer->sprite = spPlayerSmile;
    tween::Rotate(imgPlayer, kRestDegrees, 1).Then([this] { RightAnswer(); });
  }

 private:
  static constexpr float kUncover = 1;       // World units a rug must go from its place.
  static constexpr float kRestDegrees = 90;  // Lying back.

  void Start() override {
    EndsOnWin::Start();
    v1 = tf1->Position();
    v2 = tf2->Position();
    v4 = tf4->Position();
    v5 = tf5->Position();
    v6 = tf6->Position();
    v7 = tf7->Position();
  }

  void Uncover(Node* rug, Vec2 start, Collider2D* hatch) {
    if (glm::distance(rug->Position(), start) <= kUncover) return;
    hatch->SetEnabled(true);
    rug->Get<Image>()->raycastTarget = false;
    rug->SetParent(node());  // Out of the card, so that it is drawn wherever it was left.
  }

  Ref<Node> tf1, tf2;             // The rugs.
  Ref<BoxCollider2D> box1, box2;  // The hatches under them.
  Ref<Node> tf4, tf5, tf6, tf7;   // The crates.
  Ref<Image> imgPlayer;           // The removal man.
  Sprite spPlayerSmile;
  Vec2 v1{0}, v2{0}, v4{0}, v5{0}, v6{0}, v7{0};  // Their places in the world at the start.

  SCENE_FIELDS(tf1, tf2, box1, box2, tf4, tf5, tf6, tf7, imgPlayer, spPlayerSmile);
  SCENE_METHODS(CheckDis);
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
