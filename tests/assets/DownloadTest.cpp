/*
 * Checks which copy of a bundle is used when it may come from a server, the cache or the game's
 * files, and how often the server is asked. Start begins a fresh run with a chosen kind of request
 * and list, Publish puts files where the local server finds them, and Fetch loads, reads and
 * unloads one bundle. The data folder outlives Start, so a second run can find what the first one
 * cached.
 */
#include "engine/storage/PlayerPrefs.h"
#include "tests/assets/BundleTest.h"
#include "tests/support/LoopbackServer.h"

namespace Wendrel::Asset {
namespace {

using testing::ElementsAre;

class DownloadTest : public BundleTest {
 protected:
  // Starts the game anew, with `list` as its list of bundles.
  void Start(AssetRequestEnum kind, const std::string& list = "") {
    WriteResource("abmd5.txt", list);
    // The list is in place before the restart, and the kind and address are set on the new run
    // before Init begins.
    Restart();
    AssetConfig::Current().requestType = kind;
    AssetConfig::Current().cdnUrl_AppRemote = server.Url("/cdn/");
    Finish(Asset::Init());
  }
  void Publish(const std::string& file, const std::string& bytes) {
    Files::Replace(site_.Path() + "/cdn/StreamingAssets/Android/" + file, bytes);
  }
  std::string Fetch(const std::string& name) {
    Finish(Asset::LoadAb(name));
    const std::string note = NoteOf(name);
    // Unloading makes the next Fetch look for the bundle again instead of finding it in memory.
    Asset::Unload(name, false);
    return note;
  }

  const std::string kNewMd5 = std::string(32, 'b');
  // Declared before the server, whose handler reads from it, and so destroyed after it.
  const TempFolder site_;
  LoopbackServer server{[this](const httplib::Request& request, httplib::Response& reply) {
    const auto file = Files::Read(site_.Path() + request.path);
    reply.status = file ? 200 : 404;
    reply.set_content(file.value_or(""), "application/zip");
  }};
};

TEST_F(DownloadTest, AListedBundleIsDownloadedOnceForEachVersion) {
  Ship("a_" + kMd5, Noting("shipped"));
  Publish("a_" + kMd5, Noting("one"));
  Publish("a_" + kNewMd5, Noting("two"));
  // Two runs with the old version cost one request and the new version one more, hence `before +
  // 2` for each kind. The shipped file of the same version is not used.
  for (const auto kind : {AssetRequestEnum::Remote, AssetRequestEnum::Webgl}) {
    const size_t before = server.Requests().size();
    for (int run = 0; run < 2; ++run) {
      Start(kind, "a_" + kMd5);
      EXPECT_EQ(Fetch("a"), "one");
    }
    Start(kind, "a_" + kNewMd5);
    EXPECT_EQ(Fetch("a"), "two");
    EXPECT_EQ(server.Requests().size(), before + 2);
  }
}

TEST_F(DownloadTest, AnUnlistedBundleComesFromTheCacheThenTheGameThenTheServer) {
  Start(AssetRequestEnum::Remote);
  // The space and the question mark must be escaped in the address; a bare question mark would cut
  // the path short.
  Publish("a b?", Noting("remote"));
  EXPECT_EQ(Fetch("a b?"), "remote");
  // The shipped file now exists, but the cached copy comes first until DeleteCacheAB removes it.
  // No second request is made, so the total stays at one.
  Ship("a b?", Noting("shipped"));
  EXPECT_EQ(Fetch("a b?"), "remote");
  Asset::DeleteCacheAB("a b?", true);
  EXPECT_FALSE(PlayerPrefs::HasKey("md5_a b?"));
  EXPECT_EQ(Fetch("a b?"), "shipped");
  EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(DownloadTest, TheWebKindsReadShippedFilesWhenTheyDoNotDownload) {
  Ship("a", Noting("platform"));
  WriteResource("StreamingAssets/WebGL/a", Noting("web"));
  Start(AssetRequestEnum::Webgl_weixin);
  EXPECT_EQ(Fetch("a"), "platform");
  Start(AssetRequestEnum::Webgl_douyin);
  // Cleared after Init, so the address counts at the moment of loading.
  AssetConfig::Current().cdnUrl_AppRemote = "";
  EXPECT_EQ(Fetch("a"), "web");
}

TEST_F(DownloadTest, AFailedDownloadEndsAfterItsRetries) {
  // The last two numbers are requests made and times the loading notice is shown: Remote asks
  // twice under one notice, Webgl four times with one each. The notice is hidden once, before the
  // failure is reported.
  const std::tuple<AssetRequestEnum, int, int> cases[] = {{AssetRequestEnum::Remote, 2, 1},
                                                          {AssetRequestEnum::Webgl, 4, 4}};
  for (const auto& [kind, attempts, shows] : cases) {
    Start(kind);
    const size_t before = server.Requests().size();
    int shown = 0;
    // The listener refers to a local of this round. The next Start must drop it, and the single
    // "hide" of the second round shows that it does.
    Asset::OnShowResLoad().AddListener(Asset::Instance(), [&](bool show) { shown += show; });
    Asset::OnHideResLoad().AddListener(Asset::Instance(), [&](bool) { heard.push_back("hide"); });
    Asset::LoadABAsync("missing", true, Say("done"), Say("failed"));
    Settle();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("hide", "failed"));
    EXPECT_EQ(server.Requests().size(), before + attempts);
    EXPECT_EQ(shown, shows);
    EXPECT_EQ(TakeErrors().size(), 1);
  }
}

TEST_F(DownloadTest, ThreeRunAtOnceAndEachThatEndsStartsOneMore) {
  Start(AssetRequestEnum::Remote);
  int started = 0;
  std::vector<int> startedAtEnd;
  Asset::OnShowResLoad().AddListener(Asset::Instance(), [&](bool) { ++started; });
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    Publish(name, Noting(name));
    Asset::LoadABAsync(name, [&] { startedAtEnd.push_back(started); });
  }
  EXPECT_EQ(started, 3);
  Settle();
  // Three start at once. When the first ends, the fourth has started before its callback runs,
  // giving 4; the second end starts the fifth, and after that the count stays at 5.
  EXPECT_THAT(startedAtEnd, ElementsAre(4, 5, 5, 5, 5));
}

TEST_F(DownloadTest, ADamagedDownloadLeavesTheCacheAsItWas) {
  Publish("a_" + kMd5, Noting("one"));
  Start(AssetRequestEnum::Remote, "a_" + kMd5);
  Fetch("a");
  Start(AssetRequestEnum::Remote, "a_" + kNewMd5);
  // Neither a login page sent with status 200 nor an empty reply is taken for a bundle.
  for (const char* garbage : {"<html>Sign in to this network</html>", ""}) {
    Publish("a_" + kNewMd5, garbage);
    EXPECT_EQ(Fetch("a"), "none");
    EXPECT_EQ(TakeErrors().size(), 1);
  }
  // Offline, the old version can only come from the cache, which proves that the bad replies did
  // not overwrite it.
  settings.offline = true;
  Start(AssetRequestEnum::Remote, "a_" + kMd5);
  EXPECT_EQ(Fetch("a"), "one");
}

TEST_F(DownloadTest, ABundleThatCannotBeSavedIsUsedButNotRemembered) {
  // A file where the cache folder belongs makes saving fail. The bundle still loads from the
  // downloaded bytes, and its version is not recorded, since no cached file would match it.
  Files::Replace(settings.dataDir + "/abRes", "a file in the folder's place");
  Publish("a_" + kMd5, Noting("one"));
  Start(AssetRequestEnum::Remote, "a_" + kMd5);
  EXPECT_EQ(Fetch("a"), "one");
  EXPECT_FALSE(PlayerPrefs::HasKey("md5_a"));
}

TEST_F(DownloadTest, ANameCannotLeaveTheCacheFolder) {
  // Creates the abRes folder, without which `abRes/../save` would not lead to the file below.
  Files::Replace(settings.dataDir + "/abRes/other", "");
  Files::Replace(settings.dataDir + "/save", "progress");
  Start(AssetRequestEnum::Remote, "../save_" + kMd5);
  Fetch("../save");
  Asset::DeleteCacheAB("../save", false);
  EXPECT_EQ(Files::Read(settings.dataDir + "/save"), "progress");
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(TakeErrors().size(), 2);
}

}  // namespace
}  // namespace Wendrel::Asset
