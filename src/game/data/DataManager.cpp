/*
 * Keeps the player's progress, settings and timestamps as entries in PlayerPrefs, with no copy
 * held here, so a getter sees what was last set. Setters either go through Save, which flushes the
 * store at once, or just set the entry and leave it to a later flush. A few functions add rules on
 * top: the key balance, the reward week, the time of leaving and the update popup.
 */
#include "game/data/DataManager.h"

#include <algorithm>
#include <charconv>

#include "config/GameDataMgr.h"
#include "config/RemoteConfigController.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/StoredValue.h"
#include "ui/localization/Localization.h"
#include "ui/root/UIMgr.h"

namespace DataManager {
namespace {

constexpr int kStartingKeys = 2;
constexpr int kLastRewardDay = 6;
constexpr float kToastScale = 1.5f;

// These strings identify values in the player's store. Changing the spelling of one, however odd,
// makes the existing value unreachable, and its getter falls back to the default.
constexpr char kHint[] = "HINT";
constexpr char kCurrentLevel[] = "CURRENT_LEVEL";
constexpr char kHighestLevel[] = "HIGHEST_LEVEL_UNLOCKED";
constexpr char kSuggestedHint[] = "SUGGESTED_HINT";
constexpr char kFirstPlay[] = "frist_time_play_game";
constexpr char kVibration[] = "ONOFF_VIBRATION";
constexpr char kMusic[] = "ONOFF_MUSIC";
constexpr char kSound[] = "ONOFF_SOUND";
constexpr char kRewardDay[] = "DAILY_REWARD_ID";
constexpr char kRewardClaimed[] = "CAN_CLAIM_DAILY_REWARD";  // Despite its name, 1 once claimed.
constexpr char kLastLeft[] = "LAST_TIME_OPEN_GAME";
constexpr char kLuckyOpened[] = "TIME_OPEN_REWARDLUCKY";
constexpr char kLuckyBest[] = "TIME_LAST_RANDOM_MAX_HINT";
constexpr char kShared[] = "TIME_LAST_SHARE_ADD_HINT";
constexpr char kUpdateShown[] = "TIME_LAST_SHOW_POPUP_UPDATE";
constexpr char kCanShowRate[] = "can_show_rate";
constexpr char kRated[] = "rated_5_star";
constexpr char kNewestVersion[] = "newest_version_in_store";
constexpr char kUpdateDeclined[] = "IsDontShowAgain_PopupUpdate";

// Each level has an entry of its own: level 12 uses LEVEL_PASSED_12.
std::string PassedKey(int level) { return "LEVEL_PASSED_" + std::to_string(level); }
std::string HintPaidKey(int level) { return "HINT_LEVEL_BUY" + std::to_string(level); }

// Flags come through here too, as 0 or 1. The flush also writes out entries that the unsaved
// setters have left pending.
void Save(const std::string& key, int value) {
  PlayerPrefs::SetInt(key, value);
  PlayerPrefs::Save();
}

void Save(const std::string& key, const std::string& value) {
  PlayerPrefs::SetString(key, value);
  PlayerPrefs::Save();
}

}  // namespace

int Hint() { return StoredValue::Int(kHint, kStartingKeys, 0); }

void AddHint(int value) {
  // The sum is made in 64 bits so that it cannot overflow before it is clamped: 5 keys and -8 give
  // 0, and 2,000,000,000 twice stops at INT_MAX.
  Save(kHint, std::clamp<int64_t>(int64_t{Hint()} + value, 0, INT_MAX));
  // Posted after the save, so a listener that calls Hint gets the new count. It is posted for a
  // loss or a zero as well, unlike the toast.
  EventDispatcherExtension::PostEvent(nullptr, EventID::HINT_CHANGE);
  if (value <= 0) return;
  // The translated text is itself the format string, unknown until run time, so fmt cannot check
  // it while compiling. A malformed translation throws here.
  UIMgr::ShowMessageCenter(fmt::format(fmt::runtime(Localization::Get("s_won_keys")), value),
                           kToastScale);
}

int CurrentLevel() {
  const LevelCfg* levels = GameDataMgr::LevelCfg();
  // The table's row count is the upper limit, or there is none while the table is unavailable.
  // With 120 rows, a stored 130 reads as level 1, not as 120.
  return StoredValue::Int(kCurrentLevel, 1, 1, levels ? levels->datas->size() : INT_MAX);
}
void SetCurrentLevel(int level) { Save(kCurrentLevel, level); }
int GetHighestLevelUnlocked() { return StoredValue::Int(kHighestLevel, 1, 1); }
// Progress is a single mark, not a flag for each level: with 7 as the highest, 1 to 7 are open and
// 8 is not.
bool GetLevelUnlocked(int levelIndex) { return levelIndex <= GetHighestLevelUnlocked(); }
void SetLevelUnlocked(int levelIndex) { Save(kHighestLevel, levelIndex); }
bool GetLevelPassed(int levelIndex) { return StoredValue::Flag(PassedKey(levelIndex), false); }
void SetLevelPassed(int levelIndex, bool isPassed) { Save(PassedKey(levelIndex), isPassed); }
bool IsLevelBuyHint(int levelIndex) { return StoredValue::Flag(HintPaidKey(levelIndex), false); }
void SetLevelBuyHint(int levelIndex) { PlayerPrefs::SetInt(HintPaidKey(levelIndex), 1); }

bool SuggestedHint() { return StoredValue::Flag(kSuggestedHint, false); }
void SetSuggestedHint(bool value) { Save(kSuggestedHint, value); }
bool FirstTimePlayGame() { return StoredValue::Flag(kFirstPlay, true); }
void SetFirstTimePlayGame(bool value) { PlayerPrefs::SetInt(kFirstPlay, value); }

bool OnVibration() { return StoredValue::Flag(kVibration, true); }
void SetOnVibration(bool value) { Save(kVibration, value); }
// The number is read without a range check, and only exactly 1 counts as on, so a stored 2 means
// off. The sound setting works alike.
bool OnMusic() { return OnOffMusic() == 1; }
void SetOnMusic(bool value) { SetOnOffMusic(value); }
int OnOffMusic() { return PlayerPrefs::GetInt(kMusic, 1); }
void SetOnOffMusic(int value) { Save(kMusic, value); }
bool OnSound() { return OnOffSound() == 1; }
void SetOnSound(bool value) { SetOnOffSound(value); }
int OnOffSound() { return PlayerPrefs::GetInt(kSound, 1); }
void SetOnOffSound(int value) { Save(kSound, value); }

int DailyRewardID() { return StoredValue::Int(kRewardDay, 0, 0, kLastRewardDay); }
// The day already stored decides, not `value`: on day 5 a 6 is stored as given, but on day 6
// whatever is passed becomes 0. Callers pass the new day itself, not a step.
void SetDailyRewardID(int value) { Save(kRewardDay, DailyRewardID() < kLastRewardDay ? value : 0); }
// The entry has the opposite sense of the function: a missing entry or 0 means claimable, and
// setting false stores 1.
bool CanClaimDailyRewardToday() { return StoredValue::Int(kRewardClaimed, 0, 0, 1) == 0; }
void SetCanClaimDailyRewardToday(bool value) { Save(kRewardClaimed, !value); }

DateTime LastTimeOpenGame() {
  const std::string text = PlayerPrefs::GetString(kLastLeft);
  const char* end = text.data() + text.size();
  int64_t binary = 0;
  const auto parsed = std::from_chars(text.data(), end, binary);
  // from_chars stops quietly at the first character that is no digit, so "123x" would pass without
  // the check against `end`. Empty text fails with an error code.
  if (parsed.ec == std::errc() && parsed.ptr == end) {
    if (const auto time = DateTime::FromBinary(binary)) return *time;
  }
  // Reached for missing or malformed text and for a number that FromBinary refuses. Storing the
  // epoch replaces the bad entry, so the next read can parse it.
  SetLastTimeOpenGame(DateTime::UnixEpoch());
  return DateTime::UnixEpoch();
}
void SetLastTimeOpenGame(DateTime time) { Save(kLastLeft, std::to_string(time.ToBinary())); }

// This and the next three times are stored as ToString text, while LastTimeOpenGame uses the
// decimal form of ToBinary, so the two kinds of entry cannot share a reader.
DateTime TimeOpenRewardLucky() { return StoredValue::Time(kLuckyOpened); }
void SetTimeOpenRewardLucky(DateTime time) { Save(kLuckyOpened, time.ToString()); }
DateTime TimeLastRandomMaxHint() { return StoredValue::Time(kLuckyBest); }
void SetTimeLastRandomMaxHint(DateTime time) { Save(kLuckyBest, time.ToString()); }
DateTime TimeLastShareAddHint() { return StoredValue::Time(kShared); }
void SetTimeLastShareAddHint(DateTime time) { Save(kShared, time.ToString()); }
DateTime LastTimeShowPopupUpdate() { return StoredValue::Time(kUpdateShown); }
void SetLastTimeShowPopupUpdate(DateTime time) { Save(kUpdateShown, time.ToString()); }

float TimeDelayShowRewardLucky() {
  return RemoteConfigController::GetFloatConfig("delay_show_reward_end_game", 3.5f);
}
int TimeDelayShareAddHint() {
  // 86400 seconds make one day, the same age that TimeLastShareAddHint reports before it is first
  // set.
  return RemoteConfigController::GetIntConfig("time_delay_share_add_hint", 86400);
}

bool CanShowRate() { return StoredValue::Flag(kCanShowRate, true); }
void SetCanShowRate(bool value) { PlayerPrefs::SetInt(kCanShowRate, value); }
bool IsRated_5_Star() { return StoredValue::Flag(kRated, false); }
void SetIsRated_5_Star(bool value) { PlayerPrefs::SetInt(kRated, value); }

int NewestVersionInStoreCache() { return PlayerPrefs::GetInt(kNewestVersion); }
void SetNewestVersionInStoreCache(int version) { Save(kNewestVersion, version); }
bool IsDontShowAgain_PopupUpdate() { return StoredValue::Flag(kUpdateDeclined, false); }
void SetIsDontShowAgain_PopupUpdate(bool value) { PlayerPrefs::SetInt(kUpdateDeclined, value); }

// With 12 remembered, asking about 12 or 11 returns the player's stored choice. Asking about 13
// clears that choice, remembers 13 and returns false, and later calls with 13 read the choice made
// since.
bool IsDontShowAgainPopupUpdate(int NewVersion) {
  if (NewestVersionInStoreCache() >= NewVersion) return IsDontShowAgain_PopupUpdate();
  // Cleared first because this setter does not flush; the save in the next call then writes both
  // entries together.
  SetIsDontShowAgain_PopupUpdate(false);
  SetNewestVersionInStoreCache(NewVersion);
  return false;
}

}  // namespace DataManager
