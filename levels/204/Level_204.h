#pragma once

#include <vector>

#include "levels/common/Level.h"
#include "levels/common/mechanisms/RestartsOnWrong.h"
#include "levels/common/mechanisms/spawns/IdlePool.h"

class Level_204_Knife;

// Knives thrown up into a turning log. Ten must stick; a knife that meets one already stuck is
// wrong. The log turns once in six seconds, and ten throws take four and a half, so quick throws
// never come round to their own knives.
class Level_204 : public RestartsOnWrong<BaseLevel> {
 public:
  void Start() override;
  void Update() override;

  void SpawnKnife();
  void AddScore();
  Node* Wood() const { return wood; }
  bool IsOver() const { return isEnd; }

 private:
  static constexpr float kDegreesPerSecond = 60;  // One degree a frame at 60 frames a second.
  static constexpr float kNextKnifeSeconds = 0.5f;

  void ShowScore();

  Ref<Node> knifeTemplate, posStartKnife, wood;
  Ref<Text> scoreTxt;
  int maxScore = 10;

  IdlePool lstKnifePool;
  int currentScore = 0;
  OptionalRef<Level_204_Knife> knifeObj;  // Ready to be thrown.

  SCENE_FIELDS(knifeTemplate, posStartKnife, wood, scoreTxt, maxScore, knifeObj);
};
