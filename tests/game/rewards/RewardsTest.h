#pragma once

#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/DataManager.h"
#include "game/view/GameViewMgr.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/script/Target.h"

// The game in its newest level, an early one, with two keys and no reward due.
class RewardsTest : public testing::Test {
 protected:
  static constexpr int kDay = 86400;

  explicit RewardsTest(PlaytestOptions options = {.level = 4}) : game(std::move(options)) {
    DataManager::SetLastTimeOpenGame(DateTime::Now());
    Play("wait 1");
  }

  void Play(std::string_view script) { game.Run(script); }
  void PassTime(int seconds) { game.host().startUnixSeconds += seconds; }
  std::string Open() const { return game.State("open"); }

  void RestartLevel() {
    GameViewMgr::View()->Btn_Reset();
    Play("wait 0.1");
  }
  // Until whatever it opens has come to rest.
  void CompleteLevel() {
    GameViewMgr::View()->currentLevel->CompleteLevel();
    Play("wait 1.2");
  }

  // Two fingers that lift in the same frame, and then one more tap.
  void TapHastily(const std::string& name) {
    const Vec2 point = Target::Parse(name).Locate(nullptr);
    for (const int finger : {0, 1}) InputFeed::FingerDown(finger, point);
    game.StepFrame();
    for (const int finger : {0, 1}) InputFeed::FingerUp(finger);
    game.StepFrame();
    game.player().Tap(point);
    Play("wait 0.8");
  }
  void WatchVideo() { Play("tap Video\n wait 7"); }
  void AbandonVideo() { Play("tap Video\n wait 1\n tap CloseAd\n wait 7"); }

  static bool IsShown(std::string_view path) { return Scene::Find(path) != nullptr; }
  static std::string TextOf(std::string_view path) {
    const Node* node = Scene::Find(path);
    return node ? node->Get<Text>()->text : "(hidden)";
  }

  Playtest game;
};
