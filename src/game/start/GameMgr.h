#pragma once

#include "config/GameConfig.h"
#include "config/tables/LevelCfg.h"
#include "engine/scene/Node.h"
#include "game/rewards/completion/RewardAccumulate.h"

// The records that the first scene sets, and the level table once it is loaded.
class DataContains : public Component {
 public:
  ::GameConfig GameConfig;
  const LevelCfg* dataLevels = nullptr;

  SCENE_FIELDS(GameConfig);
};

// Why keys are granted.
enum class Reason { DailyReward = 0, Ads = 2 };

// Starts the game, and is afterwards the screens' way to start levels and grant keys.
class GameMgr : public Component {
 public:
  static GameMgr* Instance();

  void Awake() override;
  void Start() override { Init(); }
  void OnApplicationPause(bool paused) override;

  // After the logo, and on Play: offers the daily reward, except the very first time.
  void StartGame();
  // Opens the daily reward if the game was last left on an earlier day.
  void ShowDailyReward();
  void StartLevel(int _level);
  void NextLevel();
  void ShowInterstitial();
  void AddHint(int value, Reason _reason);
  // A developer's shortcut: unlocks the first 250 levels.
  void HackLevel();

  Ref<DataContains> dataContains;
  Ref<RewardAccumulate> rewardAccumulate;

 private:
  void Init();
  Routine ILoad();
  Routine IInit();

  bool resLoadOk = false;

  SCENE_FIELDS(dataContains, rewardAccumulate);
};
