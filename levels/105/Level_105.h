#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "game/interaction/DragUI.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/TicksAt.h"

// A wind-up robot on a desk, facing its edge, and its open box on the floor. Tapping the key sets
// the robot walking straight on, off the edge: into the box is right; onto the floor is wrong, and
// the room starts over. Carried, the robot springs back, and nothing it touches then counts.
class Level_105 : public TicksAt<EndsOnWin<BaseLevel>> {
 public:
  // The key's tap: the robot walks from now on.
  void WindUp();
  // Told by the robot as it meets the box's mouth, or the floor.
  void IntoBox();
  void OntoFloor();

 private:
  static constexpr float kRestartSeconds = 1.2f;  // Long enough to see it lie on the floor.
  static constexpr float kSettleSeconds = 0.25f;  // Down into the box.

  // Walking, and not yet landed anywhere.
  bool IsUnderWay() const { return isWound && !isLanded; }
  void Halt();

  Ref<Rigidbody2D> robot;
  Ref<DragUI> robotDrag;
  Ref<Node> box, boxInside;
  Event<> onFloor;

  bool isWound = false;
  bool isLanded = false;

  SCENE_FIELDS(robot, robotDrag, box, boxInside, onFloor);
  SCENE_METHODS(WindUp, IntoBox, OntoFloor);
};

// Pushes the body on its node forward, the way the node faces, on every physics step. With the
// body's damping, a steady walk.
class Level_105_Player : public Component {
 public:
  void Start() override { rb = node()->Get<Rigidbody2D>(); }
  void FixedUpdate() override;

  float thrust = 0;  // World units of force.

 private:
  OptionalRef<Rigidbody2D> rb;

  SCENE_FIELDS(thrust);
};
