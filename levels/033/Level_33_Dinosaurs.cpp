/*
 * Turns a jump request into a push on the body and reports contacts to the level. Jump sets isJump
 * and Update clears it on landing; requests in between are dropped, so there is no second jump in
 * the air.
 */
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/033/Level_33.h"

// The dinosaur: it jumps, and tells the level what it runs into.
class Level_33_Dinosaurs : public Component {
  static constexpr float kJumpForce = 200;
  static constexpr float kFootRadius = 0.05f;
  // A bit mask that holds layer 8 alone.
  static constexpr uint32_t kGroundLayers = 1 << 8;
  // The feet still touch the ground until physics has carried out the jump.
  static constexpr float kTakeOffSeconds = 0.1f;

  Ref<BoxCollider2D> boxDinosaurs;
  Ref<Level_33> level;
  Ref<Node> rectTransform, checkGround;
  Ref<Rigidbody2D> rb2D;
  Event<> onJump, onLand;
  bool isJump = false;
  double jumpedAt_ = 0;

  void Jump() {
    if (isJump) return;
    isJump = true;
    jumpedAt_ = Time::Now();
    // Normalized first, so the whole push has length 200: about 141 forward and 141 up.
    rb2D->AddForce(Normalized({1, 1}) * kJumpForce);
    onJump.Invoke();
  }

  void Update() override {
    if (!isJump || Time::Now() < jumpedAt_ + kTakeOffSeconds) return;
    if (!Physics2D::OverlapCircle(checkGround->Position(), kFootRadius, kGroundLayers)) return;
    isJump = false;
    onLand.Invoke();
  }

  // Handled alike, so the tree and the goal may each be a trigger or a solid collider.
  void OnTriggerEnter2D(Collider2D* other) override { OnCollisionEnter2D(other); }

  void OnCollisionEnter2D(Collider2D* other) override {
    if (other->Name() == "Tree") level->CheckWrongAnswer();
    if (other->Name() == "ObjWin") level->CheckRightAnswer();
  }

  SCENE_FIELDS(boxDinosaurs, level, rectTransform, checkGround, rb2D, onJump, onLand);
  SCENE_METHODS(Jump);
};
REGISTER_COMPONENT(Level_33_Dinosaurs);
