#pragma once

#include "config/tables/LanguageCfg.h"
#include "config/tables/LevelCfg.h"
#include "core/singleton/Singleton.h"
#include "engine/motion/Routine.h"

// Reads the level table and the language table, once a run.
class GameDataMgr : public Wendrel::Core::Singleton<GameDataMgr> {
 public:
  // Null until both have been read; then each has its `datas`.
  static const ::LevelCfg* LevelCfg();
  static const ::LanguageCfg* LanguageCfg();

  // The game cannot run without its tables: when one is missing or malformed, this says so and
  // asks the application to quit with a failure, and InitConfigData does not end.
  static void LoadConfig();
  // LoadConfig as a step of the start-up.
  Routine InitConfigData();
  Routine ReLoadConfig();

  bool IsInitLaunch() const { return isInitLaunch_; }
  bool IsInitConfig() const { return isInitConfig_; }
  bool IsInitUserData() const { return isInitUserData_; }
  bool IsInit() const { return isInitLaunch_ && isInitConfig_ && isInitUserData_; }
  void Clear() { isInitLaunch_ = isInitConfig_ = isInitUserData_ = false; }

  // The steps that every manager has. The tables need neither.
  void Init() {}
  void Update(float /*deltaTime*/) {}

 private:
  bool isInitLaunch_ = false;
  bool isInitConfig_ = false;
  bool isInitUserData_ = false;
};
