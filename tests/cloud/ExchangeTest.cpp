/*
 * Drives the steps that come before a store request: fetch a time, send an encrypted credential to
 * the key service, and sign the store request with the keys that come back. The base class scripts
 * each service's answer and records the requests, so the tests check both the result a caller gets
 * and how far along the chain a call went. An empty request list for a later service shows that an
 * earlier step stopped it. InitCloud has to follow each start of the phone, because a start drops
 * the earlier setup.
 */
#include "cloud/CloudSettings.h"
#include "cloud/exchange/COSPostData.h"
#include "cloud/exchange/CosTime.h"
#include "cloud/exchange/CosToken.h"
#include "tests/cloud/ScriptedCloudTest.h"

namespace {

using namespace testing;
using Project = CosMgr::CosProjectName;
using Region = CosMgr::CosRegionType;

class ExchangeTest : public ScriptedCloudTest {
 protected:
  // Decrypts what the key service was last sent, giving text such as "sideways:1772357400:ann". At
  // least one key request must have arrived, since back() has no meaning on an empty list; value()
  // throws if the decryption gives nothing.
  std::string LastCredential() {
    const std::string credential = Member(Requests(kKeys).back(), "credential");
    return COSPostData::AesDecrypt_ECB(credential, CloudSettings::Get().credentialKey).value();
  }
};

TEST_F(ExchangeTest, ProjectAndRegionChooseBucketFolderAndSigningRegion) {
  const struct {
    Project project;
    Region region;
    std::string bucket, folder, regionId;
  } cases[] = {
      {Project::Project0, Region::CN, "sideways-saves", "ann", "ap-chengdu"},
      {Project::Project2, Region::CN, "shared-saves", "third/data/ann", "ap-chengdu"},
      {Project::Project2, Region::EN, "sideways-saves-hk", "ann", "ap-hongkong"},
  };
  for (const auto& [project, region, bucket, folder, regionId] : cases) {
    // The first InitCloud after a start is the one that holds, so without a restart the second and
    // third cases would still run with Project0.
    RestartPhone();
    InitCloud(project, region);
    InitCloud(Project::Project3, Region::CN);  // Too late to count.
    EXPECT_TRUE(Head().IsSuc());
    EXPECT_THAT(Requests(kKeys).back().body, StartsWith(R"({"action":"get","credential":")"));
    // The time service answers 1772357400123, in milliseconds; the credential carries it cut to
    // whole seconds.
    EXPECT_EQ(LastCredential(), "sideways:1772357400:" + folder);
    const httplib::Request request = Requests(kStore).back();
    EXPECT_EQ(request.path, "/" + bucket + "/" + folder + "/clouddata.zip");
    // The signing region is part of the scope inside the Authorization header, so it shows there
    // even though the host is the loopback server.
    EXPECT_THAT(request.get_header_value("Authorization"), HasSubstr("/" + regionId + "/s3/"));
  }
}

TEST_F(ExchangeTest, AnIdThatIsEmptyOrLeadsElsewhereGetsNoKeys) {
  InitCloud();
  // An id becomes a folder in the store's path, so names made of dots, either kind of slash, and a
  // line break are all refused, each with exactly one error.
  for (const char* id : {"", ".", "..", "../bob", "ann/x", "ann\\x", "ann\n"}) {
    EXPECT_EQ(Get(id).msg, "GetToken fail") << id;
    EXPECT_THAT(TakeErrors(), SizeIs(1));
  }
  EXPECT_TRUE(Logged("用户唯一标识为空"));
  // Has to stand before the accepted id below, which does ask for keys.
  EXPECT_THAT(Requests(kKeys), IsEmpty());

  // Odd characters are allowed as long as they are escaped: "%" becomes "%25", so "%2F" travels as
  // "%252F" and stays part of the name instead of turning into a slash.
  EXPECT_TRUE(Get("a?b#c%2Fd").IsSuc());
  EXPECT_EQ(Requests(kStore).back().target, "/sideways-saves/a%3Fb%23c%252Fd/clouddata.zip");
}

TEST_F(ExchangeTest, AReplyWithoutUsableKeysFailsBeforeTheStoreIsAsked) {
  InitCloud();
  // A reply has to pass on every count: the first has good keys under a bad status, the ninth
  // lacks the token, the tenth is cut off inside a string, and the last has all three keys but
  // also a nonzero err_code.
  const std::pair<int, const char*> replies[] = {
      {403, kKeysReply},
      {404, ""},
      {500, ""},
      {200, ""},
      {200, "<html>"},
      {200, "[]"},
      {200, "null"},
      {200, R"({"err_code":0})"},
      {200, R"({"secretid":"SECRET-id","secretkey":"SECRET-key"})"},
      {200, R"({"secretid":"SECRET-id","secretkey":"SECRET-k)"},
      {200, R"({"secretid":"i","secretkey":"k","token":"t","err_code":7})"}};
  for (const auto& [status, body] : replies) {
    Answer(kKeys, With(status, body));
    const CosRet result = Get();
    EXPECT_EQ(result.code, -1) << body;
    EXPECT_EQ(result.msg, "GetToken fail");
  }
  EXPECT_THAT(Requests(kStore), IsEmpty());
  EXPECT_TRUE(Logged("CosPostToken"));
  EXPECT_TRUE(Logged("换取临时密钥失败! error:7"));
}

TEST_F(ExchangeTest, TheCredentialIsNotSentInTheClear) {
  CosArgs args;
  args.unionID = "ann";
  // Not a loopback address, though a connection to it would arrive here.
  args.url = "http://0.0.0.0" + ServerUrl().substr(ServerUrl().rfind(':')) + "/cos/tmpkey";
  EXPECT_FALSE(
      Await<std::optional<CosArgs>>([&](auto done) { CosToken::GetToken(args, "", done); }));
  // A request to that address would have been recorded here, so the empty list shows that GetToken
  // refused before sending, not that the connection failed.
  EXPECT_THAT(Requests(kKeys), IsEmpty());
}

TEST_F(ExchangeTest, WithoutATimeEveryOperationFails) {
  const auto expectFailure = [this] {
    InitCloud();
    const CosHeadRet head = Head();
    EXPECT_EQ(head.Type(), CosHeadRet::HeadRetType::Error);
    // In order: code -1, no HTTP status because the store was not reached, and errorCode -1.
    EXPECT_THAT((std::vector{head.code, head.statusCode, head.errorCode}), ElementsAre(-1, 0, -1));
    EXPECT_EQ(Put().msg, "GetToken fail");
    // One error from Head and one from Put. Taking them empties the list for the next round.
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(2), Each(EndsWith(" get time fail"))));
  };
  Answer(kTime, With(200, R"({"time":"soon"})"));
  expectFailure();
  Reach("http://127.0.0.1:1");  // Down.
  expectFailure();
  settings.developer = false;  // The release settings, which name no service.
  RestartPhone();
  expectFailure();
  EXPECT_TRUE(Logged("CosTimeError"));
  EXPECT_THAT(Requests(kKeys), IsEmpty());
}

TEST_F(ExchangeTest, InHongKongEitherTimeSourceWillDo) {
  InitCloud(Project::Project0, Region::EN);
  // The first source stays silent until isHolding is cleared and then fails, so the exchange can
  // go ahead only on the public one.
  Answer(kTime, Held(With(500)));
  Answer(kPublicTime, With(200, "1800000000999"));
  EXPECT_TRUE(Head().IsSuc());
  // 1800000000999 is cut, not rounded, to 1800000000.
  EXPECT_EQ(LastCredential(), "sideways:1800000000:ann");

  isHolding = false;  // The other source fails last, which is reported and changes nothing.
  EXPECT_TRUE(RunUntil([this] { return Logged("CosTimeError"); }));
  EXPECT_THAT(TakeErrors(), Each(EndsWith("/time_json.php get time fail")));
  // The late failure starts no second exchange.
  EXPECT_THAT(Requests(kKeys), SizeIs(1));
}

TEST_F(ExchangeTest, ALateTimeIsFetchedAgainOnce) {
  std::atomic<int> released = 0, answered = 0;
  // Each request waits until the loop below has released one more answer than was given. The first
  // reply then says 1800000001 and the second 1800000002, so the result tells which was used.
  // Clearing isHolding also ends the wait, so a failed test does not leave the handler spinning.
  Answer(kTime, [&](const httplib::Request&, httplib::Response& reply) {
    while (answered == released && isHolding) std::this_thread::yield();
    reply.set_content(fmt::format(R"({{"time":180000000{}}})", ++answered), "text/plain");
  });
  std::vector<int> times;
  std::make_shared<CosTime>()->GetTime("ap-chengdu", [&](int time) { times.push_back(time); });
  for (const size_t asked : {1, 2}) {
    EXPECT_TRUE(RunUntil([&] { return Requests(kTime).size() == asked; }));
    // Both answers are kept back for longer than the client accepts at first: the first is dropped
    // and asked for again, but the second is taken although it is just as late.
    RunFor(11);
    ++released;
  }
  EXPECT_TRUE(RunUntil([&] { return !times.empty(); }));
  // One callback in all, with the second answer. Ten digits are already seconds and stay as they
  // are.
  EXPECT_THAT(times, ElementsAre(1800000002));
}

}  // namespace
