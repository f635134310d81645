// The whole game against tools/cloud-server.

#include <ctime>

#include "cloud/exchange/CosToken.h"
#include "cloud/transfer/CosHeadData.h"
#include "core/log/Log.h"
#include "dev/testing/TestPanel.h"
#include "engine/host/Application.h"
#include "game/data/DataManager.h"
#include "tests/cloud/CloudTest.h"
#include "tests/support/LevelFolders.h"
#include "tools/playtest/Playtest.h"
#include "tools/process/Process.h"

namespace {

using testing::HasSubstr;

constexpr char kUser[] = "ann lee";  // With a blank, which the signed path has to escape.

// A device is a data folder under `scratch`, while the server keeps its objects in one folder for
// all of them. Progress can therefore pass from "first" to "second" only through the server.
class RoundTripTest : public CloudTest {
 protected:
  void SetUp() override {
    // The address can be read only after this, as port 0 lets the system pick a free port and the
    // server prints where it listens.
    ASSERT_TRUE(server.WaitFor(" is ready")) << server.Output();
    const std::string output = server.Output();
    const size_t start = output.find("http://");
    url = output.substr(start, output.find(' ', start) - start);
  }

  // Ends the running game before the next one starts. Using a device name again opens the same
  // folder, so a second start of "second" finds what its first run saved.
  void StartGame(const std::string& device, std::optional<int> level = {}) {
    if (game) game->Finish();
    game.emplace(PlaytestOptions{.level = level,
                                 .dataDir = scratch.Path() + "/" + device,
                                 .adjustHost = [this](HostSettings& host) { Connect(host); }});
    Cloud().Init({}, Application::PersistentDataPath() + "/wendrel", {});
  }
  void Connect(HostSettings& host) { ReachOnly(url, scratch.Path() + "/resources", host); }
  // While a game exists, frames have to go through it. The test of refusals starts none and steps
  // the phone itself.
  void StepFrame() override { game ? game->StepFrame() : Step(); }

  static void ExpectProgress(int keys) {
    EXPECT_TRUE(DataManager::GetLevelPassed(1));
    EXPECT_EQ(DataManager::GetHighestLevelUnlocked(), 2);
    EXPECT_EQ(DataManager::Hint(), keys);
  }

  // The order of these members matters: the server's command line needs the folder's path, and
  // destruction runs backwards, so the game goes first, then the server, then the folder both
  // write to.
  TempFolder scratch;
  Process server{fmt::format("'{}' --port 0 --dir '{}/objects'", SourcePath("tools/cloud-server"),
                             scratch.Path())};
  std::string url;
  std::optional<Playtest> game;
};

TEST_F(RoundTripTest, LevelsAndKeysComeBackOnAnotherDevice) {
  const int level = LevelNumbers().front();
  StartGame("first", level);
  game->Run(WalkthroughOf(level));
  // A new game has two keys, and the hint spends one, which leaves the 1 that the second device
  // must get back.
  game->Run("wait 3\n tap Next\n wait 1\n tap Hint\n wait 1\n expect keys=1");
  EXPECT_EQ(Head(kUser).Type(), CosHeadRet::HeadRetType::NoData);
  ASSERT_TRUE(Zip());
  ASSERT_TRUE(Put(kUser).IsSuc()) << server.Output();

  StartGame("second");
  // The other device starts from the defaults, so the values checked after the restore cannot have
  // been there already.
  game->Run("wait 5\n expect keys=2");
  EXPECT_FALSE(DataManager::GetLevelPassed(1));
  // Saves are kept by user: another id finds nothing although a save has been uploaded.
  EXPECT_EQ(Get("bob").code, 404);
  ASSERT_TRUE(Head(kUser).IsSuc());
  ASSERT_TRUE(Get(kUser).IsSuc());
  ASSERT_TRUE(UnZip());
  ExpectProgress(1);

  // The restored key plus three makes 4. Finding 4 after another start shows that the restored
  // save can be written to and read again.
  DataManager::AddHint(3);  // Saves.
  game->Run("wait 6");
  StartGame("second");
  ExpectProgress(4);
  game->Finish();
}

TEST_F(RoundTripTest, TheTestPanelsButtonsMakeTheSameTrip) {
  const auto openPanel = [&](const std::string& device) {
    StartGame(device, LevelNumbers().front());
    // tapUntil learns a button's result from the log, so the log has to be on.
    Log::SetForceOpenLog(true);
    TestPanel::Open("CosTest");
  };
  // Taps a button and runs frames until a log line equals `answer` exactly. The listener is in
  // place before the tap, so a quick answer is not missed. After 20,000 frames of at least 1 ms
  // each, about 20 s, it gives up and names the button.
  const auto tapUntil = [&](const std::string& button, const std::string& answer) {
    std::atomic<bool> heard = false;
    const Debug::Listener listener([&](LogLevel, const std::string& line) {
      if (line == answer) heard = true;
    });
    game->Run("wait 1\n tap " + button);
    for (int frame = 0; frame < 20'000 && !heard; ++frame) {
      StepFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(heard) << button;
  };
  openPanel("first");
  DataManager::AddHint(5);
  tapUntil("HeadData", "没有云存档");
  tapUntil("ZipData", "打包成功");
  tapUntil("PutData", "存档上传成功");

  openPanel("second");
  tapUntil("HeadData", "有云存档");
  tapUntil("GetData", "成功");
  // The two keys of a new game plus the five added on the first device. There is no separate
  // unpacking step here: the save is in use once the button reports success.
  EXPECT_EQ(DataManager::Hint(), 7);
  game->Finish();
}

// Without these refusals, the round trip would say little about the client.
TEST_F(RoundTripTest, TheServerRefusesBadCredentialsAndSignatures) {
  Connect(settings);
  RestartPhone();
  InitCloud();
  CosArgs args(*Cloud().ArgsConfig(), CosArgs::Type::Data);
  args.unionID = kUser;
  // Calls the exchange with a time of the test's choosing, past the step that would fetch the real
  // one.
  const auto exchangeAt = [&](int time) {
    return Await<std::optional<CosArgs>>(
        [&](auto done) { CosToken::PostMsg(time, args, "", done); });
  };
  const int now = std::time(nullptr);
  // A credential an hour old gets no keys, while the same request with the current time does.
  EXPECT_FALSE(exchangeAt(now - 3600));
  const CosArgs granted = exchangeAt(now).value();

  const auto statusOf = [&](const CosArgs& tried) {
    const auto ask = [&](auto done) {
      CosHeadData::Head_Editor(CosMgr::GetCosXml(tried), tried, done);
    };
    return Await<CosHeadRet>(ask).statusCode;
  };
  // 404 means that the signature was accepted and no save was found, which sets it apart from the
  // 403 of the forged requests.
  EXPECT_EQ(statusOf(granted), 404);
  // Spoils one field at a time on a fresh copy of the granted arguments, so each 403 is due to
  // that field alone: the key that signs, the token, or the path the keys were granted for.
  for (const auto field : {&CosArgs::secretkey, &CosArgs::token, &CosArgs::cosPath}) {
    CosArgs forged = granted;
    (forged.*field).insert(0, "x");
    EXPECT_EQ(statusOf(forged), 403);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Head Error serverEx")));
  }
}

}  // namespace
