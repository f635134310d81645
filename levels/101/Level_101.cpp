#include "levels/101/Level_101.h"

#include "engine/physics/Collider2D.h"
#include "engine/widgets/Camera.h"

REGISTER_COMPONENT(Level_101);
REGISTER_COMPONENT(Level_101_Object);
REGISTER_COMPONENT(Level_101_Player);

namespace {

constexpr float kFirstWait = 0.7f, kNextWait = 1.1f;  // Seconds.
constexpr float kGoneBeyondEdge = 3;                  // World units left of the screen.

}  // namespace

void Level_101::Start() {
  JumpingLevel::Start();
  randomTimeSpawn = kFirstWait;
}

void Level_101::Update() {
  if (isDone || numObjectSpawn >= int(objectTemplate.size())) return;
  timer += Time::Delta();
  if (timer < randomTimeSpawn) return;
  Level_101_Object* next = objectTemplate[numObjectSpawn++];
  next->SetActive(true);
  next->Init(this);
  timer = 0;
  randomTimeSpawn = kNextWait;
}

// Won when all but the finish have gone by. What passes after that counts for nothing.
void Level_101::CheckDoneLevel() {
  if (isDone) return;
  ++numObjectPass;
  if (numObjectPass < int(objectTemplate.size()) - 1) return;
  isDone = true;
  RightAnswer();
}

void Level_101_Object::Init(Level_101* level) {
  controller = level;
  posCheckDone = Camera::Main()->ScreenToWorldPoint({0, 0});
}

// Everything stops where it is when the kangaroo is hit, and goes on by after a win.
void Level_101_Object::Update() {
  if (!controller || controller->isPlayerDie) return;
  Translate({-speedMove * Time::Delta(), 0});
  if (Position().x >= posCheckDone.x - kGoneBeyondEdge) return;
  controller->CheckDoneLevel();
  SetActive(false);
}

void Level_101_Object::OnTriggerEnter2D(Collider2D* other) {
  if (other->node()->tag == "Player") onMeet.Invoke();
}
