/*
 * Checks how bundles are found, loaded, shared and unloaded when they come from the game's own
 * files. Tests first ship small zip archives as bundles, then run Init, then load either with a
 * routine driven by Finish or with callbacks awaited by Settle. Callbacks write words to `heard`,
 * so order and number of calls are compared in one go, and TakeErrors does the same for logged
 * errors.
 */
#include "engine/scene/Scene.h"
#include "tests/assets/BundleTest.h"

namespace Wendrel::Asset {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Names = Asset::Names;
using AssetTest = BundleTest;

// Before Init a request is dropped without a word: neither the done nor the failed callback runs,
// and the routine still comes to an end.
TEST_F(AssetTest, NothingHappensBeforeInit) {
  Ship("a", Noting("a"));
  Asset::LoadABAsync("a", Say("done"), Say("failed"));
  Asset::LoadABAsync(Names{}, Say("done"));
  Asset::RegisterAB("a", AssetBundle::LoadFromMemory(Noting("a")));
  Asset::Unload("a", true);
  Finish(Asset::LoadAb("a"));
  EXPECT_FALSE(Asset::HasAb("a") || Asset::GetBundle("a") || Asset::IsAnyLoading());
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AssetTest, TheListNamesEachBundlesFile) {
  const std::string newer(32, 'b');
  // An entry is split at its last underscore into name and version, blank entries are skipped, and
  // the later of two entries for one name wins. Thus `cut_123` is listed as `cut`, and `ui_x` is
  // read from the file that ends in 32 b's.
  WriteResource("abmd5.txt", fmt::format("ui_x_{0},,plain,cut_123,ui_x_{1}\n", kMd5, newer));
  Ship("ui_x_" + newer, Noting("listed"));
  Ship("plain", Noting("unlisted"));
  Finish(Asset::Init());
  for (const char* name : {"ui_x", "plain"}) Finish(Asset::LoadAb(name));
  EXPECT_EQ(AssetConfig::GetAbConfig("ui_x")->Md5, newer);
  EXPECT_EQ(AssetConfig::GetAbConfig("cut")->RealName, "cut");
  EXPECT_EQ(NoteOf("ui_x"), "listed");
  EXPECT_EQ(NoteOf("plain"), "unlisted");
  EXPECT_EQ(NoteOf("absent"), "listed");  // From the bundle that loaded first.
}

// Names are compared without regard to case, so three requests make one child under
// [AssetRequest]. A callback that throws is logged and does not keep the next ones from running.
TEST_F(AssetTest, RequestsForOneBundleAreMerged) {
  Ship("menu", Noting("m"));
  Finish(Asset::Init());
  Asset::LoadABAsync("Menu", [] { throw std::runtime_error("a faulty caller"); });
  Asset::LoadABAsync("menu", Say("first"), Say("failed"));
  Asset::LoadABAsync("MENU", Say("second"));
  // GetLoadedABNames holds the name while the load is under way and is empty once it has ended.
  EXPECT_THAT(Asset::GetLoadedABNames(), ElementsAre("menu"));
  EXPECT_EQ(Scene::Find("[AssetRequest]")->Children().size(), 1);
  Settle();
  // For a bundle already loaded the callback runs inside the call, so no frame is needed before
  // the check.
  Asset::LoadABAsync("menu", Say("at once"));
  EXPECT_THAT(heard, ElementsAre("first", "second", "at once"));
  EXPECT_THAT(TakeErrors(), ElementsAre("a faulty caller"));
  EXPECT_THAT(Asset::GetLoadedABNames(), IsEmpty());
  EXPECT_THAT(Scene::Find("[AssetRequest]")->Children(), IsEmpty());
  EXPECT_TRUE(Scene::Find("[ABGroup]/menu"));
}

// The type asked for chooses between files of one name: `owl` as a Sprite is the svg, as a
// Template the yaml. Asking for a type that is not there gives nothing and logs nothing, while a
// file that cannot be parsed also logs an error.
TEST_F(AssetTest, AssetsAreFoundByNameAndTypeUntilUnloaded) {
  Ship("art", Zip({{"birds/owl.svg", kSvg},
                   {"birds/owl.yaml", "{name: owl, children: [{name: wing}]}"},
                   {"faulty.yaml", "{children: ["}}));
  Finish(Asset::Init());
  Finish(Asset::LoadAb("art"));
  Image* image = Node::Create("image")->Add<Image>();
  image->sprite = Asset::LoadAsset<Sprite>("Art", "owl").value();
  EXPECT_EQ(image->sprite.NativeSize(), Vec2(30, 20));
  EXPECT_TRUE(Asset::LoadAsset<Template>("art", "birds/owl").value().Instantiate()->Find("wing"));
  EXPECT_FALSE(Asset::LoadAsset<TextAsset>("art", "owl"));
  EXPECT_FALSE(Asset::LoadAsset<Template>("art", "faulty"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("==LoadAsset ABName:[art] AssetName:[faulty]")));

  // With false the bundle is forgotten but the sprite already in use stays valid; with true,
  // further down, the image loses its sprite as well.
  Asset::Unload("art", false);
  EXPECT_FALSE(Asset::HasAb("art") || Asset::LoadAsset<Sprite>("art", "owl"));
  EXPECT_TRUE(image->sprite);
  Finish(Asset::LoadAb("art"));
  Asset::LoadAssetAsync<Sprite>("art", "owl", image);
  Asset::Unload("art", true);
  EXPECT_FALSE(image->sprite);
}

TEST_F(AssetTest, EachCallerHearsOfAFailureOnce) {
  Ship("cut", Noting("c").substr(0, 40));
  WriteResource("StreamingAssets/outside", Noting("o"));
  Finish(Asset::Init());
  // `cut` is a zip broken off after 40 bytes, and `../outside` does exist one folder above the
  // bundles, so it is refused for its path and not for want of a file.
  for (const char* name : {"missing", "cut", "../outside", "/etc/hostname", ""}) {
    Asset::LoadABAsync(name, Say("done"), Say("failed"));
    // A callback given alone runs however the load ends, so it is called for a failure too.
    Asset::LoadABAsync(name, Say("ended"));
    Settle();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed", "ended")) << name;
    EXPECT_FALSE(Asset::HasAb(name));
    EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty()));
  }
}

TEST_F(AssetTest, AListCallsBackOnceWhateverItHolds) {
  for (const char* name : {"a", "b"}) Ship(name, Noting(name));
  Finish(Asset::Init());
  Finish(Asset::LoadAb("a"));
  Asset::LoadABAsync(Names{"a", "b"}, [&] { heard.push_back(NoteOf("b")); });
  Settle();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("b"));

  // In a list a blank name is skipped and `A` counts as `a`, so the second case has nothing left
  // to load. The third has two missing bundles and still calls back only once.
  const std::pair<Names, const char*> cases[] = {
      {{}, "done"}, {{"", "a", "A"}, "done"}, {{"x", "a", "y"}, "failed"}};
  for (const auto& [names, outcome] : cases) {
    Asset::LoadABAsync(names, Say("done"), Say("failed"));
    Finish(Asset::LoadAb(names));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(outcome));
  }
  // One error each for `x` and `y`, although LoadABAsync and LoadAb both ask for them.
  EXPECT_EQ(TakeErrors().size(), 2);
}

// A sprite that cannot be loaded is replaced by WendrelMask_a, whether the asset or its whole
// bundle is missing; a text has no such replacement and arrives empty. A request whose image is
// destroyed meanwhile ends quietly.
TEST_F(AssetTest, AnAssetThatCannotBeHadStillArrives) {
  WriteResource("WendrelMask_a.svg", kSvg);
  Ship("art", Zip({{"owl.svg", kSvg}}));
  Finish(Asset::Init());
  Image* image = Node::Create("image")->Add<Image>();
  Image* doomed = Node::Create("doomed")->Add<Image>();
  const auto note = [&](const auto& sprite) { heard.emplace_back(sprite.value().Path()); };
  Asset::LoadAssetAsync<Sprite>("art", "owl", note);
  Asset::LoadAssetAsync<Sprite>("art", "cat", true, note);
  Asset::LoadAssetAsync<Sprite>("art", "owl", doomed);
  doomed->node()->Destroy();
  Settle();
  Asset::LoadAssetAsync<Sprite>("missing", "cat", image);
  Asset::LoadAssetAsync<TextAsset>(
      "missing", "note", [&](const auto& text) { heard.push_back(text ? "text" : "nothing"); });
  Settle();
  EXPECT_THAT(heard, ElementsAre("owl", "WendrelMask_a", "nothing"));
  EXPECT_EQ(image->sprite.Path(), "WendrelMask_a");
  EXPECT_THAT(TakeErrors(), ElementsAre("==Bundle [missing] 未能加载成功!"));
}

// With isAppBundle set, a bundle in StreamingAssets is passed over even though it is there. Each
// Restart comes after the files are written, so that the new run starts with them.
TEST_F(AssetTest, AnAppBundleReadsOnlyTheAssetPack) {
  WriteResource("BuildSet.json", R"({"isAppBundle": true})");
  Ship("a", Noting("shipped"));
  Restart();
  Finish(Asset::Init());
  Finish(Asset::LoadAb("a"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Couldn't load google bundle pack"), HasSubstr("[a]")));

  WriteResource("AssetPacks/pack/a", Noting("packed"));
  Restart();
  Finish(Asset::Init());
  Finish(Asset::LoadAb("a"));
  EXPECT_EQ(NoteOf("a"), "packed");
}

}  // namespace
}  // namespace Wendrel::Asset
