#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Debug.h"
#include "engine/host/HeadlessHost.h"
#include "engine/storage/TempFolder.h"

// Paths below the project's source and build folders.
std::string SourcePath(const std::string& relative);
std::string BuildPath(const std::string& relative);

// A running engine with an empty scene, an empty data folder and no resources. A test fails if it
// logs an error that it does not claim with TakeErrors.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  void SetUp() override { Restart(); }
  void TearDown() override;

  // Quits, and starts a new engine from `settings`, with the data folder as it was left.
  void Restart();
  void Quit();
  // For a fixture's constructor: the game's own resources in place of an empty folder. They name
  // public hosts, so it also turns flight mode on.
  void UseGameResources() {
    settings.resourceDir = BuildPath("resources");
    settings.offline = true;
  }
  // `path` has its extension, as in "BuildSet.json".
  void WriteResource(const std::string& path, const std::string& contents);

  void Step(int frames = 1);
  void RunFor(float seconds);
  // For threads and sockets: steps until `done` holds. False after `realSeconds` on the wall clock.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float realSeconds = 20);

  // Whether any line so far holds `text`, and how many do.
  bool Logged(const std::string& text);
  int TimesLogged(const std::string& text);
  // The errors logged since the last call.
  std::vector<std::string> TakeErrors();

  HostSettings settings;
  std::unique_ptr<HeadlessHost> host;
  std::unique_ptr<Engine> engine;

 private:
  TempFolder scratch_;
  std::mutex logMutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  Debug::Listener listener_;
};
