#pragma once

#include "engine/physics/Collider2D.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/TicksAt.h"
#include "levels/common/mechanisms/drags/FinishContact.h"

// A rain boot swings from side to side over a garden path, slowing at each end. A press on the card
// brings it straight down wherever it hangs, whatever was pressed: into the puddle is a splash and
// the win; onto the snail or the frog is wrong, and the boot swings on.
class Level_175 : public TicksAt<EndsOnWin<BaseLevel>> {
 public:
  void Update() override;

  // A step of the swing towards the end it heads for, turning once it is there.
  void MoveFoot();
  // Down to the path and back up, the swing held meanwhile.
  void Attack();
  // The puddle splashes.
  void SetGian();

  // Told by the sole of the boot as it meets the puddle, or an animal.
  void ReachGian();
  void HitObject();
  bool IsStomping() const { return isPause && !isEnd; }

 private:
  static constexpr float kStompY = -165;         // The sole's local height at the bottom.
  static constexpr float kStompSeconds = 0.25f;  // On the way down, and as long back up.
  static constexpr float kTurnDistance = 0.05f;  // World units from an end.
  static constexpr float kSwingRate = 10;        // Of the way left to the end, a second.

  Ref<Node> tfFoot, tfLeft, tfRight;
  Ref<Node> tapArea;  // Where a press stomps: the picture, not the question or the bar.
  Ref<Image> imgGian;
  Sprite spGian;

  bool isLeft = false;
  bool isPause = false;  // Stomping, or won.
  bool isDone = false;   // This stomp reached the puddle.
  bool isFaild = false;  // This stomp came down on an animal.
  Tween stomp_;

  SCENE_FIELDS(tfFoot, tfLeft, tfRight, tapArea, imgGian, spGian);
  SCENE_METHODS(ReachGian, HitObject);
};

// The sole of the boot: a contact relay that is heard only while the boot comes down, so that
// nothing the boot passes on its swing, or after the win, can answer for it.
//   Level_175_Object: {levelCurrent: Level_175, triggers: {Finish: ReachGian, Objects: HitObject}}
class Level_175_Object : public ContactRelay {
 public:
  void OnTriggerEnter2D(Collider2D* other) override {
    if (levelCurrent->IsStomping()) ContactRelay::OnTriggerEnter2D(other);
  }

  Ref<Level_175> levelCurrent;

  SCENE_FIELDS(levelCurrent);
};
