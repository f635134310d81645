/*
 * Loads both tables into the state of the run and hands out pointers to them. InitConfigData wraps
 * LoadConfig as a coroutine step, and two flags keep either from repeating its work.
 */
#include "config/GameDataMgr.h"

#include <chrono>

#include "engine/host/Application.h"

namespace {

struct Tables {
  LevelCfg levels;
  LanguageCfg languages;
  bool isLoadConfigFlag = false;
};

}  // namespace

const LevelCfg* GameDataMgr::LevelCfg() {
  const Tables& tables = RunState<Tables>();
  return tables.levels.datas ? &tables.levels : nullptr;
}

const LanguageCfg* GameDataMgr::LanguageCfg() {
  const Tables& tables = RunState<Tables>();
  return tables.languages.datas ? &tables.languages : nullptr;
}

void GameDataMgr::LoadConfig() {
  using namespace std::chrono;
  if (RunState<Tables>().isLoadConfigFlag) return;
  const auto start = steady_clock::now();
  // Read into a local first, so a failure leaves the tables of the run and their flag untouched.
  Tables tables{::LevelCfg::LoadConfig(), ::LanguageCfg::LoadConfig(), true};
  if (!tables.levels.datas || !tables.languages.datas) {
    // When both tables fail, the line names only LevelCfg.
    Debug::Error("The game cannot start: its table {} is missing or damaged.",
                 tables.levels.datas ? "LanguageCfg" : "LevelCfg");
    return Application::Quit(EXIT_FAILURE);
  }
  RunState<Tables>() = std::move(tables);
  Debug::Info("==Game Config Data Load total: {0} ms",
              duration_cast<milliseconds>(steady_clock::now() - start).count());
}

Routine GameDataMgr::InitConfigData() {
  if (isInitConfig_) co_return;
  LoadConfig();
  co_await Until([] { return RunState<Tables>().isLoadConfigFlag; });
  co_await EndOfFrame();
  isInitConfig_ = true;
}

Routine GameDataMgr::ReLoadConfig() {
  // Both flags must fall: InitConfigData returns early on the first and LoadConfig on the second.
  isInitConfig_ = RunState<Tables>().isLoadConfigFlag = false;
  co_await InitConfigData();
}
