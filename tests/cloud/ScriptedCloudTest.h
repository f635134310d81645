/*
 * Puts one loopback server in the place of the time, public time, key and store services, telling
 * them apart by request path. Each request looks up its service's handler in a map that tests
 * change through Answer, and Requests gives back what a service was sent. The handlers run on the
 * server's threads, so the map is guarded by a mutex. SetUp fills in an answer for all four before
 * Reach starts the phone.
 */
#pragma once

#include <atomic>

#include "core/json/JsonValue.h"
#include "core/log/Log.h"
#include "tests/cloud/CloudTest.h"
#include "tests/support/LoopbackServer.h"

// The cloud save against services whose answers a test chooses. With the information log on, every
// test also fails if a secret is logged.
class ScriptedCloudTest : public CloudTest {
 protected:
  using Handler = httplib::Server::Handler;
  enum Service { kTime, kPublicTime, kKeys, kStore };

  static constexpr char kKeysReply[] =
      R"({"secretid":"SECRET-id","secretkey":"SECRET-key","token":"SECRET-token"})";

  void SetUp() override {
    Answer(kTime, With(200, R"({"time":1772357400123})"));
    Answer(kPublicTime, With(200, "1772357400123"));
    Answer(kKeys, With(200, kKeysReply));
    Answer(kStore, With(200, "object"));
    Reach(server_.Url(""));
  }
  void TearDown() override {
    // Comes first, because a handler that is still held would keep its thread looping while the
    // server shuts down.
    isHolding = false;
    EXPECT_FALSE(Logged("SECRET"));
    for (const auto& request : Requests(kKeys)) EXPECT_FALSE(Logged(Member(request, "credential")));
    CloudTest::TearDown();
  }

  // Starts the phone again, with every service at `url`.
  void Reach(const std::string& url, int storageTimeoutSeconds = 60) {
    // The settings change while nothing is running, so the new start reads them. The start also
    // drops the cloud setup, and a test must call InitCloud again.
    Quit();
    ReachOnly(url, resources_.Path(), settings, storageTimeoutSeconds);
    RestartPhone();
    Log::SetForceOpenLog(true);
  }
  std::string ServerUrl() const { return server_.Url(""); }

  // Takes effect from the next request; one already being answered goes on with its own copy of
  // the old handler.
  void Answer(Service service, Handler handler) {
    const std::lock_guard lock(mutex_);
    handlers_[service] = std::move(handler);
  }
  static Handler With(int status, std::string body = "") {
    return [=](const httplib::Request&, httplib::Response& reply) {
      reply.status = status;
      reply.set_content(body, "text/plain");
    };
  }
  // Answers only once `isHolding` is false.
  Handler Held(Handler handler) {
    return [this, handler](const httplib::Request& request, httplib::Response& reply) {
      while (isHolding) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      handler(request, reply);
    };
  }

  // A copy of the service's requests since the test began, across restarts of the phone. A request
  // is listed even while its answer is held, so tests can wait for it to arrive.
  std::vector<httplib::Request> Requests(Service service) const {
    auto requests = server_.Requests();
    std::erase_if(requests, [&](const auto& request) { return ServiceOf(request) != service; });
    return requests;
  }
  static std::string Member(const httplib::Request& request, const char* name) {
    return Wendrel::Core::JsonValue::Parse(request.body)[name].AsString();
  }

  // Matters only to handlers that look at it, such as those from Held; the others answer at once.
  std::atomic<bool> isHolding = true;

 private:
  static Service ServiceOf(const httplib::Request& request) {
    if (request.path == "/time_json.php") return kTime;
    if (request.path == "/play/log/timestamp") return kPublicTime;
    // A path that is none of the three known ones counts as the store, so a stray request shows up
    // there.
    return request.path == "/cos/tmpkey" ? kKeys : kStore;
  }

  TempFolder resources_;
  std::mutex mutex_;
  std::map<Service, Handler> handlers_;
  // Declared last so that it is destroyed first, while the mutex and the map its handlers use
  // still exist.
  LoopbackServer server_{[this](const httplib::Request& request, httplib::Response& reply) {
    std::unique_lock lock(mutex_);
    const Handler handler = handlers_.at(ServiceOf(request));
    // The handler runs on a copy outside the lock. Otherwise a held one would block Answer and the
    // requests to every other service.
    lock.unlock();
    handler(request, reply);
  }};
};
