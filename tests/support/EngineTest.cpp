/*
 * Runs an engine without a screen for tests and keeps its log. The constructor prepares the
 * scratch folders, Restart builds a host and an engine from the current settings, and the stepping
 * methods advance engine time by fixed frames. Log lines may arrive from other threads, so a mutex
 * guards both lists.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "engine/storage/Files.h"

std::string SourcePath(const std::string& relative) { return SOURCE_DIR "/" + relative; }
std::string BuildPath(const std::string& relative) { return BUILD_DIR "/" + relative; }

EngineTest::EngineTest()
    : listener_([this](LogLevel level, const std::string& line) {
        const std::lock_guard lock(logMutex_);
        lines_.push_back(line);
        if (level == LogLevel::Error) errors_.push_back(line);
      }) {
  settings.dataDir = scratch_.Path() + "/data";
  settings.resourceDir = scratch_.Path() + "/resources";
  std::filesystem::create_directories(settings.dataDir);
}

void EngineTest::TearDown() {
  // Quitting first brings errors logged during shutdown into the check.
  Quit();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Restart() {
  // The old engine refers to the old host, so it must go before the host is replaced.
  Quit();
  host = std::make_unique<HeadlessHost>(settings);
  engine = std::make_unique<Engine>(*host);
}

void EngineTest::Quit() { engine.reset(); }

void EngineTest::WriteResource(const std::string& path, const std::string& contents) {
  Files::Replace(scratch_.Path() + "/resources/" + path, contents);
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(HeadlessHost::kFrameSeconds);
}

void EngineTest::RunFor(float seconds) { Step(std::lround(seconds / HeadlessHost::kFrameSeconds)); }

bool EngineTest::RunUntil(const std::function<bool()>& done, float realSeconds) {
  using Clock = std::chrono::steady_clock;
  // The limit is wall time, while each pass also advances the engine by a frame. The short sleep
  // lets other threads and sockets get on.
  const auto deadline = Clock::now() + std::chrono::duration<float>(realSeconds);
  while (!done()) {
    if (Clock::now() > deadline) return false;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool EngineTest::Logged(const std::string& text) { return TimesLogged(text) > 0; }

int EngineTest::TimesLogged(const std::string& text) {
  const std::lock_guard lock(logMutex_);
  return std::ranges::count_if(
      lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> EngineTest::TakeErrors() {
  const std::lock_guard lock(logMutex_);
  // Leaves the list empty, so claimed errors do not fail TearDown.
  return std::exchange(errors_, {});
}
