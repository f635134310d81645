#include <vector>

#include "engine/animation/Animator.h"
#include "engine/widgets/effects/ParticleSystem.h"
#include "game/level/Pointer.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/drags/Rub.h"

// The monster's health is only a bar drawn in the hall. Rubbed out with the eraser, a piece a go in
// five goes, it takes the monster with it. Letting go of the eraser before then is wrong.
class Level_132 : public EndsOnWin<BaseLevel> {
 public:
  // Bound to the eraser's drag start: rubbing counts only while it is held.
  void OnDragEraser(bool isEraser) { isChoiceEraser = isEraser; }
  void OnEndDrag() {
    if (isDone) return;
    WrongAnswer();
    isChoiceEraser = false;
  }

  // A poke, or the knight's sword, only makes it giggle; beaten, it lies still.
  void PokeMonster() {
    if (!isDone) monster->node()->Get<Animator>()->Play("giggle");
  }

  // Once a frame, held or not, so that each stroke starts where the eraser was picked up.
  void ClearHP() {
    if (isDone) return;
    const bool stepped = rub_.Step(isChoiceEraser);
    if (rub_.IsRubbing()) crumbs->EmitAt(PointerInWorld());
    if (!stepped) return;
    RubOutPiece(kSteps - rub_.StepsDone());
    if (rub_.StepsDone() < kSteps) return;
    isDone = true;
    monster->sprite = monsterDieSpr;
    After(kBeatenPause, [this] { RightAnswer(); });
  }

 private:
  static constexpr int kSteps = 5;
  static constexpr float kRubOut = 0.25f;      // Seconds in which a piece of the bar fades away.
  static constexpr float kBeatenPause = 0.4f;  // Seconds from the last rub to the answer.

  std::vector<Ref<Image>> pieces;  // The bar, left to right, a piece for each step.
  Ref<Image> monster;
  Sprite monsterDieSpr;
  Ref<ParticleSystem> crumbs;
  Rub rub_{"HP"};
  bool isChoiceEraser = false;
  bool isDone = false;

  void Update() override { ClearHP(); }

  void RubOutPiece(int index) {
    if (index >= 0 && index < int(pieces.size())) tween::Fade(pieces[index], 0, kRubOut);
  }

  SCENE_FIELDS(pieces, monster, monsterDieSpr, crumbs);
  SCENE_METHODS(OnDragEraser, OnEndDrag, ClearHP, PokeMonster);
};
REGISTER_COMPONENT(Level_132);
