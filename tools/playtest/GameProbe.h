#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/playtest/PlaytestOptions.h"

class Component;

// All that a playtest knows of this particular game.
namespace GameProbe {

// The engine runs and its scene is still empty: installs the device and chooses the language.
void BeforeBoot(const PlaytestOptions& options);
// Goes past the logo into `Level_N`, unlocking it. Throws UsageError when there is no such level.
void EnterLevel(int scriptNumber, const std::function<void()>& stepFrame);
// The script of the level that is being played, or null.
Component* RunningLevel();

// From now on, `solved` and `wrong` count from 0.
void ResetCounts();
// The keys and values that `state` prints, in that order.
std::vector<std::pair<std::string, std::string>> State();

// The phone's volume, from 0 to 1.
void SetVolume(float fraction);

}  // namespace GameProbe
