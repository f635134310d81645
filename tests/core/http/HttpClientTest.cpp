/*
 * Checks the HTTP client against a server on the same machine. A request starts with a static
 * call, and Finish then runs the engine until the client's scene node is gone and returns the last
 * request the server saw. The record callback turns each reply into a line of text. Tests thus see
 * both ends of an exchange, but only after Finish.
 */
#include "core/http/HttpClient.h"
#include "engine/scene/Scene.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace Wendrel::Core;

class HttpClientTest : public EngineTest {
 protected:
  // Runs until the client has gone, and gives the last request that the server saw.
  httplib::Request Finish() {
    EXPECT_TRUE(RunUntil([] { return !Scene::Find("HttpClient"); }));
    return server.Requests().empty() ? httplib::Request() : server.Requests().back();
  }

  // It stands before the server so that it exists when the handler first runs and is destroyed
  // after the server. It is atomic because the handler runs on a server thread.
  std::atomic<int> failuresLeft = 0;
  LoopbackServer server{[this](const httplib::Request&, httplib::Response& reply) {
    if (failuresLeft-- > 0) reply.status = 503;
    reply.set_content("body", "text/plain");
  }};
  std::vector<std::string> results;
  const HttpClient::Callback record = [this](const HttpRet& ret) {
    results.push_back(fmt::format("{} {} [{}]", ret.isOk(), ret.code, ret.text()));
  };
};

TEST_F(HttpClientTest, TriesExactlyOnceMore) {
  const WarningCount warnings("==[WebRequest IGet]==[" + server.Url() + "] errorCode:503");
  for (const int failures : {0, 1, 2}) {
    failuresLeft = failures;
    HttpClient::Get(server.Url(), record);
    Finish();
  }
  // The body sent with the 503 is not passed on.
  EXPECT_THAT(results, testing::ElementsAre("true 200 [body]", "true 200 [body]", "false 503 []"));
  // No failure takes one request; one failure and two failures both take two.
  EXPECT_EQ(server.Requests().size(), 1u + 2 + 2);
  EXPECT_EQ(warnings, 1);
}

TEST_F(HttpClientTest, GivenHeadersReplaceTheDefaults) {
  HttpClient::Head(server.Url(), record);
  EXPECT_EQ(Finish().get_header_value("Accept"), "application/json");
  EXPECT_EQ(results.back(), "true 200 []");

  HttpClient::Put(server.Url(), "bytes", record, HttpHeaders{{"X-Only", "1"}});
  const httplib::Request put = Finish();
  EXPECT_EQ(put.method + " " + put.body, "PUT bytes");
  EXPECT_TRUE(put.has_header("X-Only"));
  // Giving any headers drops the default ones as a set, including those not named.
  EXPECT_FALSE(put.has_header("Accept") || put.has_header("Content-Type"));
}

TEST_F(HttpClientTest, PostsBytesAndForms) {
  HttpClient::Post(server.Url(), "{}", nullptr);
  EXPECT_THAT(Finish().headers,
              testing::Contains(testing::Pair("Content-Type", "application/json")));

  HttpForm form;
  // These characters have a meaning in form encoding, where a bare plus would arrive as a space.
  form.AddField("a b", "1&2=猫");
  form.AddField("c", "+");
  HttpClient::Post(server.Url(), form, nullptr);
  EXPECT_EQ(Finish().params, (httplib::Params{{"a b", "1&2=猫"}, {"c", "+"}}));
}

TEST_F(HttpClientTest, GoesAwayEvenWhenOfflineAndTheCallbackThrows) {
  settings.offline = true;
  Restart();
  // Throwing the message shows that the callback ran and that its exception is logged without
  // keeping the client alive.
  HttpClient::Get(server.Url(), [](const HttpRet& ret) { throw std::runtime_error(ret.msg); });
  Finish();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not reachable")));
}

TEST_F(HttpClientTest, AReplyThatBreaksOffIsNotOk) {
  const LoopbackServer broken([](const httplib::Request&, httplib::Response& reply) {
    // The server promises 100 bytes and breaks off at once, so the status is 200 but the reply is
    // incomplete.
    reply.set_content_provider(100, "text/plain", [](size_t, size_t, auto&) { return false; });
  });
  HttpClient::Get(broken.Url(), record);
  Finish();
  EXPECT_THAT(results, testing::ElementsAre("false 200 []"));
}

}  // namespace
