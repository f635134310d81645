#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A real UDP server on loopback that answers every client's request with `reply`, or stays silent
// if that is empty. Unless told not to, it echoes the request's transmit stamp as the reply's
// origin stamp, as a server does. Port 0 picks a free one.
class NtpServer {
 public:
  explicit NtpServer(std::string reply, const char* host = "127.0.0.1", int port = 0,
                     bool echoes = true) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, host, &address.sin_addr);
    socklen_t size = sizeof address;
    if (bind(socket_, Generic(address), size) != 0) throw std::runtime_error("cannot bind");
    getsockname(socket_, Generic(address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, reply, echoes] { Serve(reply, echoes); });
  }
  ~NtpServer() {
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
  }

  static std::string Reply(uint32_t seconds, uint32_t fraction = 0, char mode = 4,
                           char stratum = 2) {
    std::string packet{static_cast<char>(0x18 | mode), stratum};
    packet.resize(40);
    const uint32_t stamp[] = {htonl(seconds), htonl(fraction)};
    return packet.append(reinterpret_cast<const char*>(stamp), sizeof stamp);
  }
  // A Kiss-o'-Death, whose code is four letters such as "RATE".
  static std::string Kiss(const std::string& code) {
    return Reply(3'908'988'800, 0, 4, 0).replace(12, 4, code);
  }

  int Port() const { return port_; }
  int Requests() const { return requests_; }
  // The transmit stamps of the requests so far.
  std::vector<std::string> Stamps() const {
    const std::lock_guard lock(mutex_);
    return stamps_;
  }

 private:
  static constexpr size_t kBytes = 48, kOriginAt = 24, kTransmitAt = 40;

  static sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  void Serve(std::string reply, bool echoes) {
    char request[100];
    sockaddr_in client;
    socklen_t size = sizeof client;
    ssize_t length;
    while ((length = recvfrom(socket_, request, sizeof request, 0, Generic(client), &size)) > 0) {
      if (length != kBytes || request[0] != 0x1B) continue;
      const std::string stamp(request + kTransmitAt, 8);
      {
        const std::lock_guard lock(mutex_);
        stamps_.push_back(stamp);
      }
      ++requests_;
      if (echoes && reply.size() >= kOriginAt + 8) reply.replace(kOriginAt, 8, stamp);
      if (!reply.empty()) sendto(socket_, reply.data(), reply.size(), 0, Generic(client), size);
    }
  }

  int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
  int port_;
  std::atomic<int> requests_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> stamps_;
  std::thread thread_;
};
