/*
 * Exchanges one datagram for another over a blocking IPv4 socket. Exchange resolves the host on a
 * detached thread, connects, sends and waits, and a stop request cuts short either wait. System
 * errors pass through Checked, which turns them into exceptions.
 */
#include "engine/net/Udp.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/base/Owned.h"

namespace Udp {
namespace {

constexpr size_t kLongestDatagramBytes = 65535;

// Shared by the waiting caller and the lookup thread, so whichever lets go last frees it. `status`
// stays empty until the lookup has ended, whether or not it succeeded.
struct Lookup {
  std::mutex mutex;
  std::condition_variable_any ended;
  std::optional<int> status;
  Owned<addrinfo, freeaddrinfo> addresses;
};

// The system's lookup cannot be interrupted. So it has a thread that may be left behind, and that
// touches nothing but its own record.
Owned<addrinfo, freeaddrinfo> Resolve(const std::string& host, int port, std::stop_token stop) {
  const auto lookup = std::make_shared<Lookup>();
  std::thread([lookup, host, service = std::to_string(port)] {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    const int status = getaddrinfo(host.c_str(), service.c_str(), &wanted, &found);
    const std::lock_guard lock(lookup->mutex);
    lookup->addresses.reset(found);
    lookup->status = status;
    lookup->ended.notify_one();
  }).detach();

  std::unique_lock lock(lookup->mutex);
  lookup->ended.wait(lock, stop, [&] { return lookup->status.has_value(); });
  if (!lookup->status) throw std::runtime_error("the name lookup was given up");
  if (*lookup->status != 0) throw std::runtime_error(gai_strerror(*lookup->status));
  return std::move(lookup->addresses);
}

ssize_t Checked(ssize_t result) {
  if (result >= 0) return result;
  // An expired SO_RCVTIMEO is reported as EAGAIN, which would read as a passing condition rather
  // than a timeout.
  throw std::system_error(errno == EAGAIN ? ETIMEDOUT : errno, std::generic_category());
}

struct Socket {
  Socket() = default;
  Socket(const Socket&) = delete;
  ~Socket() { close(fd); }

  // If this throws, the destructor does not run, so no invalid descriptor is closed.
  const int fd = Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
};

}  // namespace

std::string Exchange(const std::string& host, int port, std::string_view request,
                     int timeoutSeconds, std::stop_token stop) {
  const auto address = Resolve(host, port, stop);
  const Socket socket;
  // Limits the receive, not the name lookup. The system takes 0 as no limit.
  const timeval timeout{.tv_sec = timeoutSeconds};
  Checked(setsockopt(socket.fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout));
  // Connecting a datagram socket sends nothing, but from then on only datagrams from this address
  // are received.
  Checked(connect(socket.fd, address->ai_addr, address->ai_addrlen));
  // Declared after the socket and so destroyed before it: the descriptor cannot be closed while
  // the callback is using it.
  const std::stop_callback wake(stop, [&socket] { shutdown(socket.fd, SHUT_RDWR); });
  Checked(send(socket.fd, request.data(), request.size(), MSG_NOSIGNAL));
  std::string reply(kLongestDatagramBytes, '\0');
  reply.resize(Checked(recv(socket.fd, reply.data(), reply.size(), 0)));
  // A shutdown makes recv return 0, just as an empty datagram does; only the stop request tells
  // them apart.
  if (stop.stop_requested()) throw std::runtime_error("the wait for a reply was given up");
  return reply;
}

}  // namespace Udp
