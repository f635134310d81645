// Random gestures, pauses and fresh starts must never crash the game, freeze it or make it log an
// error. ./check also runs these under the sanitizers; tools/soak is the long version.

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/storage/TempFolder.h"
#include "tests/support/LevelFolders.h"
#include "tools/playtest/Playtest.h"

namespace {

using testing::HasSubstr;

class MonkeyOnLevel : public testing::TestWithParam<int> {};

TEST_P(MonkeyOnLevel, BreaksNothing) {
  Playtest game({.level = GetParam(), .seed = uint32_t(GetParam())});
  game.Run("monkey 40");
  game.Finish();
}

INSTANTIATE_TEST_SUITE_P(Levels, MonkeyOnLevel, testing::ValuesIn(LevelNumbers()));

TEST(MonkeyAtHome, BreaksNothing) {
  Playtest game;
  game.Run("monkey 600");
  game.Finish();
}

// Holds up one frame for longer than a phone waits before it reports that the app is not answering.
class Freeze : public Component {
  void Update() override {
    if (!std::exchange(frozen_, true)) std::this_thread::sleep_for(std::chrono::milliseconds(5100));
  }
  bool frozen_ = false;
};

TEST(MonkeyAtHome, CountsAFrozenFrameAsAFailure) {
  Playtest game;
  Node::Create("Freeze")->Add<Freeze>();
  EXPECT_THAT([&] { game.Run("monkey 10"); },
              testing::ThrowsMessage<PlaytestFailure>(HasSubstr("action 1: a frame took 5.")));
  game.Finish();
}

// A kill at any moment of play leaves a save that the next start reads without complaint.
TEST(MonkeyKilled, StartsAfreshOnTheSameData) {
  const TempFolder data;
  void* page = mmap(nullptr, 1, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  auto& frames = *new (page) std::atomic<int>(0);
  std::mt19937 random(1);
  for (uint32_t round = 1; round <= 20; ++round) {
    frames = 0;
    const int killAt = 30 + random() % 3000;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        Playtest game({.seed = round, .dataDir = data.Path(), .afterFrame = [&](Engine&, double) {
                         ++frames;
                       }});
        game.Run("monkey 1000000");
      } catch (...) {
      }
      _exit(1);
    }
    while (frames < killAt) ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << round;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Playtest game({.seed = round, .dataDir = data.Path()});
    game.Run("monkey 30");
    game.Finish();
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("damaged")));
  }
  munmap(page, 1);
}

}  // namespace
