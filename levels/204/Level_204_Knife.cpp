/*
 * Update moves the thrown knife by hand, while the physics callbacks decide how its flight ends:
 * stuck in the wood, or knocked away.
 */
#include "levels/204/Level_204_Knife.h"

REGISTER_COMPONENT(Level_204_Knife);

void Level_204_Knife::Ready(Level_204* level) {
  controller = level;
  isMoveKinfe = isStuck_ = false;
  rb->isKinematic = false;
}

void Level_204_Knife::Update() {
  if (isMoveKinfe) Translate({0, speed * Time::Delta()});
}

void Level_204_Knife::Stop() {
  isMoveKinfe = false;
  rb->velocity = Vec2(0);
  rb->angularVelocity = 0;
}

void Level_204_Knife::OnTriggerEnter2D(Collider2D* other) {
  if (!isMoveKinfe || !controller || controller->IsOver() || other->node()->tag != "Wood") return;
  Stop();
  isStuck_ = true;
  rb->isKinematic = true;  // It turns with the log from now on.
  Translate({0, depth});
  node()->SetParent(controller->Wood());
  node()->SetSiblingIndex(0);
  onStick.Invoke();
  controller->AddScore();
}

void Level_204_Knife::OnCollisionEnter2D(Collider2D* other) {
  // When a later knife hits this stuck one, both can get the callback; isStuck_ leaves the wrong
  // throw to the flying one.
  if (isStuck_ || other->node()->tag == "Wood" || !controller) return;
  Stop();
  if (controller->IsOver()) return;
  onKnocked.Invoke();
  controller->WrongAnswer();
}
