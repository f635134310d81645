#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/102/Level_102.h"

// An egg that falls until it lands in something tagged "Finish", where it stays, or on the ground
// ("Respawn"), where it breaks.
class Level_102_Egg : public Component {
 public:
  void OnTriggerEnter2D(Collider2D* other) override;

  // Starts its fall afresh, as a new egg.
  void Drop();
  // Holds it where it is.
  void Stop();

  bool isFinish = false;  // Caught, for good.

 private:
  static constexpr float kSplatScale = 1.7f;

  void Break();
  void Catch(Node* catcher);

  Ref<Level_102> levelCurrent;
  Ref<Image> iconEgg;
  Sprite eggBroken, eggWhole;
  Ref<Rigidbody2D> rb;
  float gravityScale = 1;
  bool isBroken_ = false;

  SCENE_FIELDS(levelCurrent, iconEgg, eggBroken, eggWhole, rb, gravityScale);
};
