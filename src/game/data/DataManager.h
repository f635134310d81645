#pragma once

#include "core/time/DateTime.h"

// The player's progress and settings, kept only in the preference store. A stored value that is
// malformed or out of range reads as its default. Setters save at once, unless marked "unsaved":
// those reach storage with the next save.
namespace DataManager {

// The number of keys.
int Hint();
// Adds or takes keys, never below none, posts HINT_CHANGE, and announces a gain in a toast.
void AddHint(int value);

// Level numbers are rows of the level table, from 1.
int CurrentLevel();
void SetCurrentLevel(int level);
int GetHighestLevelUnlocked();
bool GetLevelUnlocked(int levelIndex);
// Makes it the highest unlocked level, even if that was higher.
void SetLevelUnlocked(int levelIndex);
bool GetLevelPassed(int levelIndex);
void SetLevelPassed(int levelIndex, bool isPassed);
bool IsLevelBuyHint(int levelIndex);
void SetLevelBuyHint(int levelIndex);  // Unsaved.

// Whether the player has ever used a hint.
bool SuggestedHint();
void SetSuggestedHint(bool value);
bool FirstTimePlayGame();
void SetFirstTimePlayGame(bool value);  // Unsaved.

bool OnVibration();
void SetOnVibration(bool value);
bool OnMusic();
void SetOnMusic(bool value);
int OnOffMusic();
void SetOnOffMusic(int value);
bool OnSound();
void SetOnSound(bool value);
int OnOffSound();
void SetOnOffSound(int value);

// The day of the next daily reward, 0 to 6. Setting it on the last day starts the week again.
int DailyRewardID();
void SetDailyRewardID(int value);
bool CanClaimDailyRewardToday();
void SetCanClaimDailyRewardToday(bool value);

// When the game was last left; 1970 if never.
DateTime LastTimeOpenGame();
void SetLastTimeOpenGame(DateTime time);

// Each of these is a day ago until it is set.
DateTime TimeOpenRewardLucky();
void SetTimeOpenRewardLucky(DateTime time);
DateTime TimeLastRandomMaxHint();
void SetTimeLastRandomMaxHint(DateTime time);
DateTime TimeLastShareAddHint();
void SetTimeLastShareAddHint(DateTime time);
DateTime LastTimeShowPopupUpdate();
void SetLastTimeShowPopupUpdate(DateTime time);

float TimeDelayShowRewardLucky();  // Minutes.
int TimeDelayShareAddHint();       // Seconds.

bool CanShowRate();
void SetCanShowRate(bool value);  // Unsaved.
bool IsRated_5_Star();
void SetIsRated_5_Star(bool value);  // Unsaved.

int NewestVersionInStoreCache();
void SetNewestVersionInStoreCache(int version);
bool IsDontShowAgain_PopupUpdate();
void SetIsDontShowAgain_PopupUpdate(bool value);  // Unsaved.
// A version newer than the last one seen is remembered, and withdraws "don't show again".
bool IsDontShowAgainPopupUpdate(int NewVersion);

}  // namespace DataManager
