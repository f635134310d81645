#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

// A real UDP server on loopback that answers every well-formed NTP request with `reply`, or stays
// silent if that is empty. Port 0 picks a free one.
class NtpServer {
 public:
  explicit NtpServer(std::string reply, const char* host = "127.0.0.1", int port = 0) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, host, &address.sin_addr);
    socklen_t size = sizeof address;
    if (bind(socket_, Generic(address), size) != 0) throw std::runtime_error("cannot bind");
    getsockname(socket_, Generic(address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, reply] { Serve(reply); });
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

  int Port() const { return port_; }
  int Requests() const { return requests_; }

 private:
  static sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  void Serve(const std::string& reply) {
    const std::string expected = "\x1B" + std::string(47, '\0');
    char request[100];
    sockaddr_in client;
    socklen_t size = sizeof client;
    ssize_t length;
    while ((length = recvfrom(socket_, request, sizeof request, 0, Generic(client), &size)) > 0) {
      if (std::string(request, length) != expected) continue;
      ++requests_;
      if (!reply.empty()) sendto(socket_, reply.data(), reply.size(), 0, Generic(client), size);
    }
  }

  int socket_ = socket(AF_INET, SOCK_DGRAM, 0);
  int port_;
  std::atomic<int> requests_ = 0;
  std::thread thread_;
};
