/*
 * Brings the game up and then forwards calls from the screens to the managers. Init sets the run
 * settings, starts the services and launches ILoad, which shows the logo while the tables load and
 * then opens the home window beneath it. When the logo has faded out it calls StartGame, which may
 * open the daily reward.
 */
#include "game/start/GameMgr.h"

#include "config/GameDataMgr.h"
#include "core/database/SqlMgr.h"
#include "core/schedule/Loom.h"
#include "engine/host/Application.h"
#include "engine/motion/Tween.h"
#include "engine/scene/FirstInstance.h"
#include "engine/storage/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/ads/AdMgr.h"
#include "game/data/DataManager.h"
#include "game/home/Window_Main.h"
#include "game/rewards/daily/DailyRewardPanel.h"
#include "game/start/LogoTransition.h"
#include "game/view/GameViewMgr.h"
#include "sdk/WSDK.h"
#include "sdk/time/GetServerTime.h"
#include "ui/localization/Localization.h"
#include "ui/root/UIMgr.h"
#include "ui/windows/PopMgr.h"
#include "ui/windows/WindowMgr.h"

namespace {

constexpr float kNoticeScale = 1.2f;

}  // namespace

REGISTER_COMPONENT(DataContains);
REGISTER_COMPONENT(GameMgr);

GameMgr* GameMgr::Instance() { return FirstInstance<GameMgr>::Get(); }

void GameMgr::Awake() { FirstInstance<GameMgr>::Offer(this); }

void GameMgr::Init() {
  Application::Settings& settings = Application::RunSettings();
  settings.runInBackground = true;
  settings.vSync = false;
  settings.targetFrameRate = 60;
  settings.multiTouchEnabled = true;
  tween::SetCapacity(500, 200);
  W_SDK::GetServerTime::DataStandardTime();
  W_SDK::Loom::Initialize();
  W_SDK::WSDK::Instance()->Init();
  Wendrel::Core::SqlMgr::Instance()->Init();
  StartRoutine(ILoad());
}

Routine GameMgr::ILoad() {
  LogoTransition* logo = LogoTransition::Create(false);
  // The logo polls this, so loading and the logo's own animation run side by side and the slower
  // one decides when it fades.
  logo->OnResOk = [this] { return resLoadOk; };
  logo->onComplete.AddListener(this, [this] { StartGame(); });
  co_await GameDataMgr::Instance()->InitConfigData();

  dataContains->dataLevels = GameDataMgr::LevelCfg();
  // Set only after the level table is in place. No co_await stands between this and the parsing of
  // the texts, so StartGame finds both ready.
  resLoadOk = true;
  Localization::Parse(*GameDataMgr::LanguageCfg()->datas);
  co_await IInit();
}

Routine GameMgr::IInit() {
  UIMgr::Instance()->Init();
  WindowMgr::Instance()->Init();
  PopMgr::Instance()->Init();
  // Needs the managers above to be initialised, since the window opens through WindowMgr.
  Window_Main::Open(*WindowMgr::Instance());
  co_await NextFrame();
}

void GameMgr::OnApplicationPause(bool paused) {
  // This is the time that IsNewDay compares with now: a game left at 23:50 and started again at
  // 00:10 counts as a new day.
  if (paused) DataManager::SetLastTimeOpenGame(DateTime::Now());
}

void GameMgr::StartGame() {
  // By now both stores have been read. What could not be was set aside, so the next start is quiet.
  if (Files::TakeLoss()) {
    UIMgr::ShowMessageCenter(Localization::Get("home_progress_lost"), kNoticeScale);
  }
  if (DataManager::FirstTimePlayGame()) {
    // Cleared at once, so the next call already goes on to the daily reward.
    DataManager::SetFirstTimePlayGame(false);
  } else {
    ShowDailyReward();
  }
}

void GameMgr::ShowDailyReward() {
  if (DailyRewardPanel::IsNewDay()) DailyRewardPanel::Open();
}

void GameMgr::StartLevel(int _level) { GameViewMgr::Instance()->StartLevel(_level); }
void GameMgr::NextLevel() { GameViewMgr::View()->NextLevel(); }
void GameMgr::ShowInterstitial() { AdMgr::Instance()->ShowIner(); }
// The reason is not used here: keys count the same wherever they come from.
void GameMgr::AddHint(int value, Reason) { DataManager::AddHint(value); }
void GameMgr::HackLevel() { PlayerPrefs::SetInt("HIGHEST_LEVEL_UNLOCKED", 250); }
