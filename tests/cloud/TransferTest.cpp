/*
 * Checks what happens once keys are granted: uploads, downloads and existence checks against a
 * store that refuses, redirects, breaks off or stays silent. Each test starts with the cloud set
 * up, a small archive to upload and an older downloaded one. That older file is the measure of a
 * failed download, which must leave it as it was. Results are read from the callbacks, the
 * recorded requests, and the log, where TakeErrors gives the errors since it was last called.
 */
#include <filesystem>

#include "cloud/CosConst.h"
#include "core/user/UserData.h"
#include "device/storage/S3Client.h"
#include "engine/base/Time.h"
#include "engine/storage/Files.h"
#include "sdk/identity/Identity.h"
#include "tests/cloud/ScriptedCloudTest.h"

namespace {

using namespace testing;
using ObjectStorage::ClientError;
using Wendrel::Core::UserData;
using HeadType = CosHeadRet::HeadRetType;

class TransferTest : public ScriptedCloudTest {
 protected:
  void SetUp() override {
    ScriptedCloudTest::SetUp();
    InitCloud();
    Files::ReplaceQuickly(CosConst::SaveArchive(), "abc");
    Files::ReplaceQuickly(CosConst::DownloadedArchive(), "earlier");
  }
  static std::string Downloaded() { return Files::Read(CosConst::DownloadedArchive()).value(); }
  static bool IsLoadingShown() { return Label("3.连接服务器"); }
};

TEST_F(TransferTest, BeforeInitOnlyHeadUserAnswers) {
  // Undoes the InitCloud of SetUp.
  RestartPhone();
  // Generic so that it fits callbacks with different result types. It fails the test if it is
  // called, and the Await below runs frames in which that could happen.
  const auto never = [](const auto&) { ADD_FAILURE(); };
  Cloud().HeadData("ann", never);
  Cloud().GetUser(never);
  Cloud().PutUser();
  CosZipUtil::ZipData(never);
  EXPECT_EQ(Await<CosHeadRet>([](auto done) { Cloud().HeadUser(done); }).statusCode, -1);
  EXPECT_TRUE(Logged("Cos 还未 初始化!"));
  EXPECT_FALSE(Logged("开始获取服务器时间"));
}

TEST_F(TransferTest, UploadsCarryTheFileAndTheNewestToken) {
  EXPECT_TRUE(Put().IsSuc());
  const httplib::Request save = Requests(kStore).back();
  EXPECT_EQ(save.body, "abc");
  // The SHA-256 of the body "abc", so the signature covers the file's contents.
  EXPECT_EQ(save.get_header_value("x-amz-content-sha256"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Member(Requests(kKeys).back(), "action"), "put");
  EXPECT_TRUE(Logged("==[CosPutData]==:  progress = 100%"));

  const auto putLog = [](auto done) { Cloud().PutLogData("ann", done); };
  // No log archive has been made yet, so the upload ends with an error of its own; Zip then
  // supplies one.
  EXPECT_EQ(Await<CosRet>(putLog).msg, "CosPutData Data is NULL");
  EXPECT_THAT(TakeErrors(), ElementsAre("CosPutData Data is NULL"));
  ASSERT_TRUE(Zip(/*isLog=*/true));
  // The new token turns up in the next upload, so keys are exchanged again and not kept from the
  // first one.
  Answer(kKeys, With(200, R"({"secretid":"i","secretkey":"k","token":"renewed"})"));
  EXPECT_TRUE(Await<CosRet>(putLog).IsSuc());
  const httplib::Request log = Requests(kStore).back();
  EXPECT_THAT(log.path, MatchesRegex("/sideways-saves/ann/logdata[0-9]{14}\\.zip"));
  EXPECT_EQ(log.get_header_value("x-amz-security-token"), "renewed");
}

TEST_F(TransferTest, AMissingArchiveIsNeitherAnErrorNorASuccess) {
  Answer(kStore, With(404));
  const CosHeadRet head = Head();
  EXPECT_EQ(head.Type(), HeadType::NoData);
  EXPECT_EQ(head.code, 0);
  // A caller has to look at Type(): code 0 alone does not mean that there is a save.
  EXPECT_FALSE(head.IsSuc());
  EXPECT_FALSE(Logged("cos_exc"));
}

TEST_F(TransferTest, ARefusalGivesItsStatusWithoutTheSecretsItQuotes) {
  for (const int status : {403, 404, 500}) {
    // The message quotes the token from kKeysReply, which must come out as "***" in both the
    // result and the log.
    Answer(kStore,
           With(status, "<Error><Code>No</Code><Message>Bad SECRET-token</Message></Error>"));
    for (const CosRet& result : {Get(), Put()}) {
      EXPECT_EQ(result.code, status);
      EXPECT_EQ(result.msg, "Bad ***");
    }
    // One error for two calls: Put reports the refusal as an error, while Get gives it only in its
    // result.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("==[CosPutData Error serverEx]==:  code:No  msg:Bad ***"));
    const CosHeadRet head = Head();
    EXPECT_EQ(head.statusCode, status);
    EXPECT_FALSE(head.IsSuc());
    // For an existence check, 404 is an ordinary answer and logs no error.
    EXPECT_THAT(TakeErrors(), SizeIs(status == 404 ? 0 : 1));
  }
  // The body of a refusal must not end up in the downloaded file.
  EXPECT_EQ(Downloaded(), "earlier");
  for (const char* key : {"CosGet=", "CosPut=", "CosHead="}) EXPECT_TRUE(Logged(key)) << key;
}

TEST_F(TransferTest, ARedirectIsNotFollowed) {
  Answer(kStore, [](const auto&, httplib::Response& reply) { reply.set_redirect("/there", 307); });
  EXPECT_EQ(Get().code, 307);
  EXPECT_FALSE(Put().IsSuc());
  EXPECT_EQ(Head().Type(), HeadType::Error);
  // One request each for Get, Put and Head. A followed redirect would ask for "/there", which also
  // counts as the store and would raise the number.
  EXPECT_THAT(Requests(kStore), SizeIs(3));
  EXPECT_EQ(Downloaded(), "earlier");
}

TEST_F(TransferTest, OnlyACompleteDownloadReplacesTheFile) {
  // Sends four bytes and then returns false, which makes the server drop the connection in the
  // middle of the body.
  const auto breakOff = [](httplib::DataSink& sink) { return sink.write("half", 4) && false; };
  const Handler incomplete[] = {
      [=](const auto&, httplib::Response& reply) {
        // Promises 8 bytes and delivers 4, so the length gives it away. The next case has no
        // length, and the missing end of the body has to do so. The last arrives whole, but its
        // status 206 says it is only a part.
        reply.set_content_provider(8, "a/b",
                                   [=](size_t, size_t, auto& sink) { return breakOff(sink); });
      },
      [=](const auto&, httplib::Response& reply) {  // Without saying how long it was to be.
        reply.set_content_provider("a/b", [=](size_t, auto& sink) { return breakOff(sink); });
      },
      With(206, "half")};
  for (const Handler& handler : incomplete) {
    Answer(kStore, handler);
    EXPECT_EQ(Get().code, ClientError::kNetwork);
    EXPECT_EQ(Downloaded(), "earlier");
  }
  Answer(kStore, With(200, "whole"));
  EXPECT_TRUE(Get().IsSuc());
  EXPECT_EQ(Downloaded(), "whole");

  // The download is written under this name before it replaces the real file. The store's answer
  // is still good, so the error must be the local one.
  std::filesystem::create_directory(CosConst::DownloadedArchive() + ".new");  // Blocks the write.
  EXPECT_EQ(Get().code, ClientError::kLocalFile);
}

TEST_F(TransferTest, ASlowStoreFreesTheScreenAndStillReports) {
  Answer(kStore, Held(With(200, "late")));
  // The whole course of events runs inside the starter: the loading screen goes between 19 s and
  // 21 s, and only then is the store let go. The result must still reach `done`.
  const CosRet result = Await<CosRet>([this](auto done) {
    Cloud().GetData("ann", done);
    Time::SetScale(0);  // However long the exchange takes, it uses up none of the 20 s.
    EXPECT_TRUE(RunUntil([this] { return !Requests(kStore).empty(); }));
    Time::SetScale(1);
    RunFor(19);
    EXPECT_TRUE(IsLoadingShown());
    RunFor(2);
    EXPECT_FALSE(IsLoadingShown());
    isHolding = false;
  });
  EXPECT_TRUE(result.IsSuc());
  // A later download works as usual and leaves no loading screen behind.
  EXPECT_TRUE(Get().IsSuc());
  EXPECT_FALSE(IsLoadingShown());
}

TEST_F(TransferTest, ASilentStoreTimesOutAndDoesNotHoldUpQuitting) {
  Answer(kStore, Held(With(200)));
  // Quitting drops the request, so its callback must not run, not even with an error.
  Cloud().GetData("ann", [](const CosRet&) { ADD_FAILURE(); });
  ASSERT_TRUE(RunUntil([this] { return !Requests(kStore).empty(); }));
  const auto start = std::chrono::steady_clock::now();
  Reach(ServerUrl(), /*storageTimeoutSeconds=*/1);
  // The request was started with a timeout of 60 s, so ending within 20 s shows that quitting does
  // not wait for it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

  InitCloud();
  // The store is still held, so this request runs into the new timeout of 1 s.
  EXPECT_EQ(Get().code, ClientError::kNetwork);
  EXPECT_EQ(Downloaded(), "earlier");
}

TEST_F(TransferTest, TheClientReachesNothingThatIsDownOrInTheClear) {
  const std::string port = ServerUrl().substr(ServerUrl().rfind(':'));
  const std::pair<std::string, ClientError::Code> cases[] = {
      {"http://127.0.0.1:1", ClientError::kNetwork},
      {"http://0.0.0.0" + port, ClientError::kInvalidRequest},
      {"http://127.0.0.1@0.0.0.0" + port, ClientError::kInvalidRequest},
      {"127.0.0.1" + port, ClientError::kInvalidRequest}};
  for (const auto& [endpoint, code] : cases) {
    device::S3Client client({"r", endpoint}, std::make_shared<ObjectStorage::Credentials>());
    const auto outcome = Await<ObjectStorage::Outcome>(
        [&](auto done) { client.HeadObject("bucket", "key", {.onEnd = done}); });
    EXPECT_EQ(std::get<ClientError>(outcome).errorCode, code) << endpoint;
  }
  EXPECT_THAT(Requests(kStore), IsEmpty());
}

TEST_F(TransferTest, TheUserRecordTravelsUnderTheDevicesIdAndOutlivesTheNextSave) {
  Cloud().PutUser();
  // PutUser takes no callback, so the log is the sign that it has finished.
  ASSERT_TRUE(RunUntil([this] { return Logged("上传数据成功"); }));
  const std::string id = W_SDK::Tools::GetTkID();
  EXPECT_EQ(Requests(kStore).back().path, "/shared-saves/user/" + id + ".txt");
  EXPECT_THAT(Requests(kStore).back().body, HasSubstr(id));

  Answer(kStore, With(200, R"({"gameTotalTime":900})"));
  EXPECT_TRUE(Await<CosRet>([](auto done) { Cloud().GetUser(done); }).IsSuc());
  UserData::GetData().AddTotalTime(5);
  // The 900 from the store plus the 5 just added. Had GetUser not put the record in place, the
  // next save would have overwritten it with the local total.
  EXPECT_EQ(UserData::ParseData()->gameTotalTime, 905);
  EXPECT_FALSE(Logged("ShowLoading"));
}

}  // namespace
