#include "levels/102/Level_102_Egg.h"

REGISTER_COMPONENT(Level_102_Egg);

void Level_102_Egg::Drop() {
  isFinish = isBroken_ = false;
  SetLocalScale(1);
  iconEgg->sprite = eggWhole;
  rb->isKinematic = false;
  rb->gravityScale = gravityScale;
  rb->velocity = Vec2(0);
  rb->angularVelocity = 0;
}

void Level_102_Egg::Stop() {
  rb->isKinematic = true;
  rb->velocity = Vec2(0);
  rb->angularVelocity = 0;
  rb->gravityScale = 0;
}

void Level_102_Egg::OnTriggerEnter2D(Collider2D* other) {
  if (isFinish || isBroken_) return;
  if (other->node()->tag == "Finish") Catch(other->node());
  if (other->node()->tag == "Respawn") Break();
}

void Level_102_Egg::Catch(Node* catcher) {
  isFinish = true;
  levelCurrent->RemoveEgg(this);
  Stop();
  node()->SetParent(catcher);
}

// It lies broken until the yard starts over. After the win a missed egg is simply gone: nothing
// more is judged, and nothing breaks.
void Level_102_Egg::Break() {
  isBroken_ = true;
  Stop();
  if (!levelCurrent->IsJudging()) {
    levelCurrent->RemoveEgg(this);
    SetActive(false);
    return;
  }
  iconEgg->sprite = eggBroken;
  SetLocalScale(kSplatScale);
  levelCurrent->RemoveEgg(this);
  levelCurrent->WrongAnswer();
}
