/*
 * Starts the background music when the window is set up, and passes its buttons' clicks to the
 * popups' own `Open` functions.
 */
#include "game/home/Window_Main.h"

#include "game/audio/MusicManager.h"
#include "game/rewards/daily/DailyRewardPanel.h"
#include "game/settings/PopSetting.h"

REGISTER_COMPONENT(Window_Main);

void Window_Main::Init() { MusicManager::Instance()->PlayBGMusic(); }

void Window_Main::Btn_OpenDailyReward() { DailyRewardPanel::Open(); }
void Window_Main::Btn_OpenSetting() { PopSetting::Open(); }
