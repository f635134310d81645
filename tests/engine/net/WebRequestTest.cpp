/*
 * Sends real HTTP requests to a small server on this machine and checks the replies, errors and
 * limits that WebRequest reports. Fetch lets the engine run until a request is done and returns
 * its result. The server echoes the body and picks special behaviour by path: /missing gives a
 * 404, /to redirects and /slow holds its answer back until the fixture is destroyed.
 */
#include <future>

#include "engine/net/WebRequest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class WebRequestTest : public EngineTest {
 protected:
  // Runs before the members are destroyed, so handlers still held in /slow can return while the
  // server is being shut down.
  ~WebRequestTest() { release_.set_value(); }

  WebRequest::Reply Fetch(WebRequest::Options options) {
    const WebRequest request(std::move(options));
    EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
    return request.Result();
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& reply) {
    if (request.path == "/slow") released_.wait();
    if (request.path == "/missing") reply.status = 404;
    if (request.path == "/to") reply.set_redirect(request.get_param_value("url"));
    reply.set_header("X-Method", request.method);
    reply.set_content("echo " + request.body, "text/plain");
  }

  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future();

 protected:
  // Declared after the promise and the future, so it is destroyed before them and its handlers
  // never wait on a future that is gone.
  LoopbackServer server{[this](auto& request, auto& reply) { Answer(request, reply); }};
};

TEST_F(WebRequestTest, CarriesMethodHeadersAndBinaryBodies) {
  // The zero bytes show that the body isn't cut at the first of them, and the ending shows that
  // the tail arrives.
  const std::string body = std::string(2'000'000, '\0') + "end";
  const WebRequest request(
      {.url = server.Url(), .method = "PUT", .headers = {{"X-Token", "7"}}, .body = body});
  ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
  EXPECT_TRUE(request.Result().IsSuccess());
  // Compared inside EXPECT_TRUE, so that a failure doesn't print two million bytes.
  EXPECT_TRUE(request.Result().body == "echo " + body);
  // Reply headers are looked up by lower-case names.
  EXPECT_EQ(request.Result().headers.at("x-method"), "PUT");
  EXPECT_EQ(request.UploadProgress(), 1);
  EXPECT_EQ(request.DownloadProgress(), 1);
  EXPECT_EQ(server.Requests().at(0).get_header_value("X-Token"), "7");
}

TEST_F(WebRequestTest, FollowsRedirectsAndReportsErrorStatuses) {
  const auto reply = Fetch({.url = server.Url("/to?url=/missing")});
  EXPECT_EQ(reply.status, 404);
  EXPECT_FALSE(reply.IsSuccess());
  // The headers are those of the last reply, with none left from the redirect before it.
  EXPECT_FALSE(reply.headers.contains("location"));
}

TEST_F(WebRequestTest, FailsOnWhatIsUnsafeOrUnbounded) {
  // Each request is paired with a part of the error expected. The scheme is checked again after a
  // redirect, a line break in a header value is refused, and the limit of 4 bytes is below the 5
  // of "echo " alone.
  const std::pair<WebRequest::Options, std::string> cases[] = {
      {{.url = "file:///etc/passwd"}, "not supported"},
      {{.url = server.Url("/to?url=file:///etc/passwd")}, "not supported"},
      {{.url = server.Url(), .headers = {{"A", "1\r\nB: 2"}}}, "malformed"},
      {{.url = server.Url(), .maxReplyBytes = 4}, "too large"},
      {{.url = server.Url("/slow"), .timeoutSeconds = 0.05}, "timed out"},
  };
  for (const auto& [options, error] : cases) EXPECT_THAT(Fetch(options).error, HasSubstr(error));
}

// 0.0.0.0 reaches this machine too, but is no loopback address, so it stands in for another host.
TEST_F(WebRequestTest, APlainRequestIsNotRedirectedOffThisMachine) {
  const std::string elsewhere = fmt::format("http://0.0.0.0:{}/echo", server.Port());
  const auto reply = Fetch({.url = server.Url("/to?url=" + elsewhere), .method = "POST"});
  EXPECT_THAT(reply.error, HasSubstr("aborted"));
  // Just the first request arrived; the redirect was not followed.
  EXPECT_THAT(server.Requests(), testing::SizeIs(1));
}

TEST_F(WebRequestTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::string pem = settings.resourceDir + "/self-signed.pem";
  WriteResource("self-signed.pem", "");
  // The key and the certificate both go to standard output and so into one file, which is why the
  // server below is given the same path twice.
  const std::string make = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout - >{} 2>/dev/null",
      pem);
  ASSERT_EQ(std::system(make.c_str()), 0);
  httplib::SSLServer impostor(pem.c_str(), pem.c_str());
  // Binding first makes the port known before the serving thread starts.
  const int port = impostor.bind_to_any_port("127.0.0.1");
  const std::jthread serving([&] { impostor.listen_after_bind(); });
  EXPECT_THAT(Fetch({.url = fmt::format("https://127.0.0.1:{}/", port)}).error,
              HasSubstr("certificate problem"));
  // Must come before the end of the scope, where the thread is joined, since listening returns
  // only once the server is stopped.
  impostor.stop();
}

TEST_F(WebRequestTest, SendsNothingInFlightMode) {
  settings.offline = true;
  // The request below is done without a single frame passing.
  Restart();
  const WebRequest request({.url = server.Url()});
  ASSERT_TRUE(request.IsDone());
  EXPECT_FALSE(request.Result().IsSuccess());
  Quit();
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, NeitherDroppingNorQuittingWaitsForAReply) {
  std::vector<WebRequest> requests;
  for (int i = 0; i < 4; ++i) requests.push_back(WebRequest({.url = server.Url("/slow")}));
  // All four must have reached the server, or dropping and quitting would not be tried on requests
  // that are really waiting.
  ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 4; }));
  const auto start = std::chrono::steady_clock::now();
  requests.pop_back();
  Quit();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
  // Results can still be read after the engine has quit.
  for (const WebRequest& request : requests) EXPECT_FALSE(request.Result().IsSuccess());
}

}  // namespace
