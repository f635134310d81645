#pragma once

#include "engine/widgets/effects/ParticleSystem.h"
#include "levels/common/mechanisms/drags/DecoyLevel.h"
#include "levels/common/mechanisms/drags/Rub.h"

// A level in which a bare finger rubs something away in four steps, among decoys.
class RubLevel : public DecoyLevel {
 protected:
  static constexpr int kSteps = 4;

  explicit RubLevel(Rub rub) : rub_(std::move(rub)) {}

  // Once a frame. True when that has completed a step; never again after the last.
  bool RubAway();
  bool IsRubbedAway() const { return rub_.StepsDone() >= kSteps; }

  void BeginDragWrong(Node* tran) override;
  void EndDragWrong(Node* tran) override;

  Rub rub_;

 private:
  Ref<ParticleSystem> crumbs;  // Fly from the finger, to show that rubbing does something.
  bool isChoiceObj = false;    // A decoy is being dragged.

  SCENE_FIELDS(crumbs);
};
