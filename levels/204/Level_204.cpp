/*
 * Pressing the scene throws the waiting knife and empties knifeObj, so presses count for nothing
 * until SpawnKnife readies another half a second later. The knife reports back through AddScore
 * when it sticks, and the tenth wins.
 */
#include "levels/204/Level_204.h"

#include <string>

#include "levels/204/Level_204_Knife.h"
#include "levels/common/mechanisms/taps/ScenePress.h"

REGISTER_COMPONENT(Level_204);

void Level_204::Start() {
  RestartsOnWrong::Start();
  currentScore = 0;
  maxScore = 10;
  ShowScore();
  SpawnKnife();
}

void Level_204::Update() {
  wood->SetLocalAngle(wood->LocalAngle() + kDegreesPerSecond * Time::Delta());
  if (isEnd || !knifeObj || !PressedOnScene()) return;
  knifeObj->Throw();
  knifeObj = nullptr;
  After(kNextKnifeSeconds, [this] { SpawnKnife(); });
}

void Level_204::SpawnKnife() {
  // The level may have ended during the half second since the throw.
  if (isEnd) return;
  Node* knife = lstKnifePool.Take(&*knifeTemplate, posStartKnife);
  knife->SetPosition(posStartKnife->Position());
  knife->SetLocalAngle(0);
  knife->SetActive(true);
  knifeObj = knife->Get<Level_204_Knife>();
  knifeObj->Ready(this);
}

void Level_204::AddScore() {
  if (isEnd) return;
  ++currentScore;
  ShowScore();
  if (currentScore >= maxScore) RightAnswer();
}

void Level_204::ShowScore() {
  scoreTxt->text = std::to_string(currentScore) + "/" + std::to_string(maxScore);
}
