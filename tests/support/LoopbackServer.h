#pragma once

#include <httplib.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on a free port of 127.0.0.1, for as long as it lives. The handler answers
// every request, whatever its method and path, on one of the server's threads.
//
//   LoopbackServer server([](const httplib::Request&, httplib::Response& reply) {
//     reply.set_content("hello", "text/plain");
//   });
//   WebRequest request({.url = server.Url("/greeting")});
class LoopbackServer {
 public:
  explicit LoopbackServer(httplib::Server::Handler handler) {
    const auto answer = [this, handler](const httplib::Request& request, httplib::Response& reply) {
      Record(request);
      handler(request, reply);
    };
    server_.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("no free port on loopback");
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();  // Or stop() could come too early.
  }
  ~LoopbackServer() { server_.stop(); }

  int Port() const { return port_; }
  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Those received so far, the oldest first.
  std::vector<httplib::Request> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Record(const httplib::Request& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }

  httplib::Server server_;
  int port_;
  mutable std::mutex mutex_;
  std::vector<httplib::Request> requests_;
  std::jthread thread_;
};
