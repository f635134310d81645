#pragma once

#include <stop_token>
#include <string>
#include <string_view>

namespace Udp {

// Sends one datagram to the host's first IPv4 address and returns the one that comes back. It
// blocks, so it is for worker threads, whose starter checks that the network is reachable. Throws
// on any failure, and promptly when `stop` is requested, even in the middle of the name lookup.
std::string Exchange(const std::string& host, int port, std::string_view request,
                     int timeoutSeconds, std::stop_token stop);

}  // namespace Udp
