#pragma once

#include "engine/animation/Animator.h"
#include "levels/common/Level.h"

// A tree comes toward the running dinosaur. It is too tall to jump, but a swipe cuts it down.
class Level_33 : public BaseLevel {
 public:
  void Start() override;
  void StartLevel() override;
  void Update() override { CheckCutTree(); }
  void WrongAnswer() override;
  void OnDestroy() override;

  // The crash freezes the scene until the next run.
  void CheckWrongAnswer();
  void CheckRightAnswer();

 private:
  void onClickStart();
  void CheckCutTree();
  void OfferRun(Sprite buttonFace);

  Ref<Button> btStart;
  Ref<Node> panelStart, Tree, dinos, btnJump;
  Ref<Animator> course;  // Brings the tree and the flag closer.
  Sprite sprStart, sprRestart;
  Event<> onRun, onCut;
  Vec2 posStart{0}, posDownMouse{0};  // In the world.

  SCENE_FIELDS(btStart, panelStart, Tree, dinos, btnJump, course, sprStart, sprRestart, onRun,
               onCut);
  SCENE_METHODS(CheckWrongAnswer, CheckRightAnswer);
};
