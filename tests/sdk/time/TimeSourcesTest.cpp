/*
 * Checks, against loopback HTTP and NTP servers, how the engine arrives at a server time from
 * several sources. A test describes its sources in a TimeSources value; Start writes that as a
 * resource, restarts the engine and asks for the time. The test then steps frames until a request,
 * a log line or an agreed time appears. One HTTP server plays all the web services, and Answer
 * chooses the reply by the first piece of the path. The servers' request counts and the captured
 * log outlive a Start, so a test that starts more than once has to allow for what came before.
 */
#include <future>
#include <random>
#include <set>

#include "core/json/JsonUtil.h"
#include "engine/base/Time.h"
#include "sdk/time/GetServerTime.h"
#include "sdk/time/ServerTimeUtil.h"
#include "sdk/time/TimeSources.h"
#include "sdk/time/http/RequestParseTime.h"
#include "tests/sdk/time/NtpServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using namespace W_SDK;
using Hosts = TimeSources::HttpHosts;

constexpr int64_t kTime = 1'700'000'000;
// NTP counts seconds from 1900 and Unix time from 1970, which is 2,208,988,800 seconds later:
// 3,908,988,800 less that is 1,700,000,000.
constexpr uint32_t kNtpTime = 3'908'988'800;  // The same moment.

class TimeSourcesTest : public EngineTest {
 protected:
  // This body runs before the members are destroyed. It frees a handler that still waits in
  // Answer; otherwise the server's destructor would wait for that thread for ever.
  ~TimeSourcesTest() { release_.set_value(); }

  void Start(const TimeSources& sources) {
    // The list has to be in place before the restart, so that the new engine finds it.
    WriteResource("WSDK/TimeSources.json", Wendrel::Core::JsonUtil::ToJson(sources));
    Restart();
    GetServerTime::DataStandardTime();
  }
  // A host on the one server, which tells them apart by this first piece of the path.
  std::string HostNamed(const std::string& name) const { return server.Url("/" + name); }
  // There is one port for all hosts, so a second server has to take the first one's port on
  // another loopback address.
  static TimeSources Ntp(const NtpServer& at, std::vector<std::string> hosts = {"127.0.0.1"}) {
    return {.ntpPort = at.Port(), .ntpUrl_en = hosts};
  }
  std::vector<std::string> FirstAsked(size_t count) {
    // Requests from an earlier Start in the same test are left out by counting from here.
    const size_t before = server.Requests().size();
    EXPECT_TRUE(RunUntil([&] { return server.Requests().size() >= before + count; }));
    std::vector<std::string> targets;
    for (size_t i = 0; i < count; ++i) targets.push_back(server.Requests().at(before + i).target);
    return targets;
  }
  int64_t AgreedTime() {
    EXPECT_TRUE(RunUntil(GetServerTime::IsGetServerTime));
    return GetServerTime::NTPServerTime();
  }
  // Real time, in which a request that should not be sent would arrive.
  void Linger() {
    // The condition never holds, so RunUntil steps frames for the full 0.3 seconds and returns
    // false.
    EXPECT_FALSE(RunUntil([] { return false; }, 0.3f));
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& reply) {
    // "/taobao/rest/api3.do" gives "taobao". Without a second slash, find returns npos and substr
    // runs to the end, so "/plain" gives "plain".
    const std::string name = request.path.substr(1, request.path.find('/', 1) - 1);
    if (name == "slow") released_.wait();
    if (name == "broken") reply.status = 500;
    // A name without an entry, such as "garbage" or "1", gets "<html>", which holds no time. The
    // broken service sends a readable time along with its status 500, so the status alone has to
    // rule it out.
    reply.set_content(bodies.contains(name) ? bodies.at(name) : "<html>", "text/plain");
  }

  std::promise<void> release_;
  // Shared, because several handler threads may wait on it. It is made from release_, which must
  // therefore be declared first.
  std::shared_future<void> released_ = release_.get_future();
  const std::map<std::string, std::string> bodies = {
      {"taobao", R"({"api":"x","data":{"t":"1700000000123"}})"},
      {"qq", "<?xml version='1.0' encoding='utf-8'?>\n<root><s>o</s><t>1700000000</t></root>"},
      {"suning", R"({"code":"1","currentTime":1700000000123})"},
      {"wendrel", R"({"time":1700000000.5})"},
      {"millis", "1700000000123"},
      {"plain", "1700000000"},
      {"broken", "1700000050"},
      {"huge", "1700000050" + std::string(1 << 20, '0')}};

 protected:
  // Declared after the members that Answer uses, so that it is destroyed first and its threads end
  // while those members still exist.
  LoopbackServer server{[this](auto& request, auto& reply) { Answer(request, reply); }};
};

// The witness supplies a second reading 99 seconds from kTime. Agreement shows that the service's
// reply was read in seconds: 1700000000123 milliseconds must become 1700000000 to lie near it. The
// later of the two readings is the expected result.
TEST_F(TimeSourcesTest, ReadsEachServicesReply) {
  const Hosts each[] = {
      {.taobao = HostNamed("taobao")},        {.qqVideo = HostNamed("qq")},
      {.suning = HostNamed("suning")},        {.wendrelChina = HostNamed("wendrel")},
      {.wendrelWorld = HostNamed("wendrel")}, {.akamai = HostNamed("plain")},
      {.google = HostNamed("millis")}};
  for (const Hosts& hosts : each) {
    Start({.http = hosts});
    ServerTimeUtil::AddTime("witness", kTime + 99);
    EXPECT_EQ(AgreedTime(), kTime + 99);
  }
}

TEST_F(TimeSourcesTest, UnreadableRepliesGiveNoValue) {
  using namespace RequestParseTime;
  // Near misses for each parser: nine digits instead of ten, 2^31 (one above the largest signed
  // 32-bit number), an empty first <t>, a wrong or unclosed root, and a value in the wrong place.
  // The 10,000 open brackets try the JSON reader with very deep nesting.
  const std::pair<int64_t (*)(const std::string&), std::string> cases[] = {
      {Akamai_Parse, "170000000"},
      {Akamai_Parse, "2147483648"},
      {Google_Parse, "17000000x0"},
      {QQVideo_Parse, "<root><t/><t>1700000000</t></root>"},
      {QQVideo_Parse, "<other><t>1700000000</t></other>"},
      {QQVideo_Parse, "<root><t>1700000000</t>"},
      {Taobao_Parse, R"({"t":"1700000000"})"},
      {Taobao_Parse, R"({"data":[1700000000]})"},
      {Suning_Parse, R"({"currentTime":{}})"},
      {Wendrel_Parse, std::string(10'000, '[')},
  };
  for (const auto& [parse, text] : cases) EXPECT_EQ(parse(text), 0) << text;
  // The text would do as a time, so the 0 has to come from the URL, which belongs to no service.
  EXPECT_EQ(ParseText("https://unlisted.invalid", "1700000000"), 0);
}

TEST_F(TimeSourcesTest, GoesRoundTheServicesInTheOrderOfTheLanguage) {
  // Filled by position, so the digits follow the order of the fields in HttpHosts. These names all
  // get "<html>", so no time is agreed and the rounds go on.
  const Hosts hosts{HostNamed("1"), HostNamed("2"), HostNamed("3"), HostNamed("4"),
                    HostNamed("5"), HostNamed("6"), HostNamed("7")};
  const std::string e1 = "/1/rest/api3.do?api=mtop.common.getTimestamp", e2 = "/2/checktime",
                    e3 = "/3/api/ct.do", e4 = "/4/time_json.php", e5 = "/5/time_json.php",
                    e6 = "/6", e7 = "/7/play/log/timestamp";
  Start({.http = hosts});
  // The eighth request shows the round starting again at the seventh service.
  EXPECT_THAT(FirstAsked(8), testing::ElementsAre(e7, e6, e5, e1, e2, e3, e4, e7));
  settings.language = SystemLanguage::ChineseTraditional;
  Start({.http = hosts});
  // Here the first service follows the sixth, so the seventh is left out of the round.
  EXPECT_THAT(FirstAsked(7), testing::ElementsAre(e1, e2, e3, e4, e5, e6, e1));
}

TEST_F(TimeSourcesTest, FruitlessRoundsComeEverMoreRarely) {
  Start({.http = {.akamai = HostNamed("garbage")}});
  ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 4; }));
  // With one service a round is one request, and four requests have three pauses between them: at
  // least 7 seconds of engine time.
  EXPECT_GT(Time::Now(), 1 + 2 + 4);
}

TEST_F(TimeSourcesTest, PassesOverBadServicesAndStopsOnAgreement) {
  Start({.http = {.taobao = HostNamed("garbage"),
                  .qqVideo = HostNamed("qq"),
                  .suning = HostNamed("suning"),
                  .akamai = HostNamed("huge"),
                  .google = HostNamed("broken")}});
  // The broken and huge replies both begin with 1700000050, so a result of exactly kTime speaks
  // for the qq and suning readings.
  EXPECT_EQ(AgreedTime(), kTime);
  Linger();
  EXPECT_EQ(server.Requests().size(), 6);  // The broken one is tried twice.
}

TEST_F(TimeSourcesTest, ASlowServiceIsGivenUpForTheNext) {
  Start({.http = {.taobao = HostNamed("taobao"),
                  .akamai = HostNamed("plain"),
                  .google = HostNamed("slow")},
         .httpTimeoutSeconds = 1});
  EXPECT_EQ(AgreedTime(), kTime);
  // The slow service really was asked first, and not just passed over.
  EXPECT_THAT(server.Requests().front().target, testing::StartsWith("/slow"));
}

TEST_F(TimeSourcesTest, TwoNtpServersAgreeAndAreThenLeftAlone) {
  // Half a second is 2^31 in the fraction of an NTP stamp. The replies stand for 1691011200.5 and
  // 1691011199.5, and both round to the even 1691011200.
  const NtpServer first(NtpServer::Reply(3'900'000'000, 1u << 31));
  const NtpServer second(NtpServer::Reply(3'899'999'999, 1u << 31), "127.0.0.2", first.Port());
  Start(Ntp(first, {"localhost", "", "127.0.0.2"}));
  EXPECT_EQ(AgreedTime(), 1'691'011'200);
  EXPECT_TRUE(Logged("[localhost], NTPTime:[1691011200]"));
  EXPECT_TRUE(Logged("[127.0.0.2], NTPTime:[1691011200]"));
  // Two engine seconds outlast the first pause of one second, and Linger then gives a stray query
  // real time to arrive.
  RunFor(2);
  Linger();
  EXPECT_EQ(first.Requests(), 1);
  EXPECT_FALSE(Logged("NTPServer:[]"));
}

TEST_F(TimeSourcesTest, AnUnsoundNtpReplyAddsNothing) {
  const std::string good = NtpServer::Reply(kNtpTime);
  std::vector<std::pair<std::string, bool>> cases = {{good.substr(0, 47), true},
                                                     {good + std::string(2000, 'x'), true},
                                                     {NtpServer::Reply(kNtpTime, 0, 3), true},
                                                     {NtpServer::Reply(kNtpTime, 0, 4, 0), true},
                                                     {NtpServer::Reply(0), true},
                                                     {NtpServer::Reply(0, 1u << 31), true},
                                                     {good, false}};
  // Stray packets that look like a server's, but do not answer our request.
  std::mt19937 random(5905);
  // The default engine seed is replaced by a fixed one, so each run sends the same twenty packets.
  for (int i = 0; i < 20; ++i) {
    std::string packet(48, '\0');
    for (char& byte : packet) byte = static_cast<char>(random());
    // 0x1C is version 3 and mode 4, a server's reply, and the 2 is a plausible stratum. The header
    // thus passes, and what is left to reject the packet is the missing echo.
    cases.emplace_back(packet.replace(0, 2, "\x1C\x02"), false);
  }
  for (const auto& [reply, echoes] : cases) {
    const NtpServer ntp(reply, "127.0.0.1", 0, echoes);
    Start(Ntp(ntp));
    // The second query shows that the first reply did not settle the matter.
    ASSERT_TRUE(RunUntil([&] { return ntp.Requests() == 2; }));
    EXPECT_FALSE(Logged("NTPTime:"));
  }
}

TEST_F(TimeSourcesTest, NtpStampsRollOverIntoTheNextEra) {
  // Stamps from 3,786,825,600 up belong to the first era; lower ones get 2^32 added. So 1,000
  // becomes 1,000 + 4,294,967,296 - 2,208,988,800 = 2,085,979,496.
  const std::pair<uint32_t, int64_t> cases[] = {
      {3'786'825'600, 1'577'836'800},   // 1 January 2020
      {4'294'967'295, 2'085'978'495},   // 7 February 2036, the last second of the first era
      {1'000, 2'085'979'496},           // and a little after it
      {3'786'825'599, 5'872'804'095}};  // 2156, the last second that is read
  for (const auto& [stamp, unixSeconds] : cases) {
    const NtpServer ntp(NtpServer::Reply(stamp));
    Start(Ntp(ntp));
    const std::string read = fmt::format("NTPTime:[{}]", unixSeconds);
    EXPECT_TRUE(RunUntil([&] { return Logged(read); }, 3)) << stamp;
  }
}

TEST_F(TimeSourcesTest, WhileNtpServersDisagreeEachIsAskedEverMoreRarely) {
  const NtpServer first(NtpServer::Reply(kNtpTime));
  const NtpServer second(NtpServer::Reply(kNtpTime + 1000), "127.0.0.2", first.Port());
  Start(Ntp(first, {"127.0.0.1", "127.0.0.2"}));
  std::vector<double> asked;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // Nine pauses add up to 1 + 2 + 4 + 8 + 16 + 32 + 3 * 64 = 255 engine seconds, so this loop
  // sleeps a tenth as long per frame as RunUntil does.
  while (asked.size() < 10 && std::chrono::steady_clock::now() < deadline) {
    if (first.Requests() > std::ssize(asked)) asked.push_back(Time::Now());
    Step();
    std::this_thread::sleep_for(200us);
  }
  ASSERT_EQ(asked.size(), 10);
  // The pause doubles from a second up to 64. A late reply only lengthens it.
  for (size_t i = 1; i < asked.size(); ++i) {
    const double pause = std::min(1 << (i - 1), 64);
    // A request is noted when the loop sees it, perhaps a little late, which can make the next
    // pause look slightly short.
    EXPECT_GE(asked[i] - asked[i - 1], pause - 0.05) << i;
    EXPECT_LE(asked[i] - asked[i - 1], pause + 3) << i;
  }
  const std::vector<std::string> stamps = first.Stamps();
  // Each query carries its own stamp, never zero, so that an echo can be matched to one query.
  EXPECT_EQ(std::set(stamps.begin(), stamps.end()).size(), stamps.size());
  EXPECT_EQ(std::ranges::count(stamps, std::string(8, '\0')), 0);
  EXPECT_GE(second.Requests(), 9);
}

TEST_F(TimeSourcesTest, AKissOfDeathStopsTheQueriesToThatServer) {
  const std::tuple<std::string, bool, bool> cases[] = {
      {"RATE", true, true},
      {"DENY", true, true},
      {"RSTR", true, true},
      {"INIT", true, false},    // A code that only says that there is no time yet.
      {"DENY", false, false}};  // A kiss that is not for us.
  for (const auto& [code, echoes, stops] : cases) {
    const NtpServer ntp(NtpServer::Kiss(code), "127.0.0.1", 0, echoes);
    const std::string kiss = "kiss code " + code;
    // The log is kept across restarts, so each case counts from what is already there.
    const int kisses = TimesLogged(kiss), failures = TimesLogged("====NTPServer:[127.0.0.1]");
    Start(Ntp(ntp));
    ASSERT_TRUE(RunUntil([&] { return TimesLogged("====NTPServer:[127.0.0.1]") > failures; }));
    RunFor(1.5f);
    Linger();
    // Longer than the greatest pause of 64 seconds, so a server that was merely put off would be
    // asked again.
    RunFor(200);
    EXPECT_EQ(ntp.Requests() == 1, stops) << code;
    EXPECT_EQ(TimesLogged(kiss) - kisses, stops ? 1 : 0) << code;
  }
}

TEST_F(TimeSourcesTest, ASilentNtpServerHoldsUpNoOther) {
  const NtpServer quick(NtpServer::Reply(kNtpTime));
  const NtpServer silent("", "127.0.0.2", quick.Port());
  Start(Ntp(quick, {"127.0.0.1", "127.0.0.2"}));
  ASSERT_TRUE(RunUntil([&] { return quick.Requests() == 2; }));
  // A failure of the silent server would be logged. Its absence shows that the quick one's second
  // query did not wait for that.
  EXPECT_FALSE(Logged("====NTPServer:[127.0.0.2]"));
}

TEST_F(TimeSourcesTest, NothingIsSentInFlightModeOrBeforeTheFirstPicture) {
  const NtpServer ntp(NtpServer::Reply(kNtpTime));
  TimeSources sources = Ntp(ntp);
  sources.http.akamai = HostNamed("plain");
  settings.offline = true;
  Start(sources);
  Linger();
  settings.offline = false;
  Start(sources);
  // One frame, then real time without frames: a request sent too early would have arrived by the
  // checks below.
  Step();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(ntp.Requests(), 0);
  EXPECT_TRUE(server.Requests().empty());
  // One NTP and one HTTP reading agree, so the silence before was not due to bad sources.
  EXPECT_EQ(AgreedTime(), kTime);
}

TEST_F(TimeSourcesTest, NeitherFramesNorQuittingWaitForAReply) {
  const NtpServer silent("");
  TimeSources sources = Ntp(silent, std::vector<std::string>(10, "127.0.0.1"));
  sources.http.akamai = HostNamed("slow");
  Start(sources);
  ASSERT_TRUE(RunUntil([&] { return silent.Requests() == 10 && !server.Requests().empty(); }, 3));
  const auto start = std::chrono::steady_clock::now();
  // The slow reply is released only in the fixture's destructor, so neither the frames nor Quit
  // can have been helped by an answer.
  Step(60);
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
}

TEST_F(TimeSourcesTest, TheShippedListIsReadable) {
  // SetUp has already started an engine on the empty folder, hence the restart. Flight mode keeps
  // the listed public hosts from being asked.
  UseGameResources();
  Restart();
  EXPECT_EQ(TimeSources::Get().ntpUrl_en.size(), 10);
  EXPECT_EQ(TimeSources::Get().ntpUrl_cn.size(), 8);
  EXPECT_THAT(TimeSources::Get().http.akamai, testing::StartsWith("https://"));
}

}  // namespace
