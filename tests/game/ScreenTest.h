#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/data/DataManager.h"
#include "game/view/GameViewMgr.h"
#include "tools/playtest/Playtest.h"

// The whole game with no daily reward due: in a level, or else on the home page.
class ScreenTest : public testing::Test {
 protected:
  explicit ScreenTest(const PlaytestOptions& options = {}) : game(options) {
    DataManager::SetLastTimeOpenGame(DateTime::Now());
    Play(options.level ? "wait 1" : "wait 5");
  }

  void Play(std::string_view script) { game.Run(script); }
  std::string Open() const { return game.State("open"); }
  void WatchVideo() { Play("tap Video\n wait 7"); }
  void AbandonVideo() { Play("tap Video\n wait 1\n tap CloseAd\n wait 7"); }
  // Whether the picture stays the same for five seconds. What is drawn ahead does not show.
  bool IsAtRest() {
    const std::vector<DrawItem> first = game.engine().Draw().items;
    for (int frame = 0; frame < 300; ++frame) {
      game.StepFrame();
      if (game.engine().Draw().items != first) return false;
    }
    return true;
  }

  static bool IsShown(std::string_view path) { return Scene::Find(path) != nullptr; }
  static std::string TextOf(std::string_view path) {
    const Node* node = Scene::Find(path);
    return node ? node->Get<Text>()->text : "(hidden)";
  }

  Playtest game;
};
