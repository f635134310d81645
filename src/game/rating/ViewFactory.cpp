/*
 * Matches a passed level against a configured list and shows the rating box to players not yet
 * recorded as having rated. The prediction and the actual showing test the same two conditions, so
 * they must change together.
 */
#include "game/rating/ViewFactory.h"

#include "config/RemoteConfigController.h"
#include "core/text/NumberText.h"
#include "core/text/Split.h"
#include "game/data/DataManager.h"
#include "game/data/StringHelper.h"
#include "game/rating/RateBox.h"

namespace ViewFactory {

namespace {

bool IsRatedAfter(int levelPass) {
  const std::string levels = RemoteConfigController::GetStringConfig(
      "levels_show_rate", "7.15.20.30.40.50.60.70.80.90.100.110.120.130");
  for (const std::string& piece : SplitText(levels, '.')) {
    const std::optional<int> level = NumberText::ParseInt(piece);
    // In "7.x.20" level 7 still matches, being met before the bad piece, but level 20 does not.
    if (!level) return false;
    if (*level == levelPass) return true;
  }
  return false;
}

}  // namespace

void CheckShowRate(int levelPass) {
  if (IsRatedAfter(levelPass)) Rate();
}

bool WillShowRate(int levelPass) {
  return IsRatedAfter(levelPass) && !DataManager::IsRated_5_Star();
}

void Rate() {
  StringHelper::LogInColor("Show Rate", ColorString::yellow);
  if (!DataManager::IsRated_5_Star()) RateBox::Setup()->Show();
}

}  // namespace ViewFactory
