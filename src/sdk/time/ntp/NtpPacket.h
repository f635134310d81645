#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The client's side of the packet that RFC 5905 lays out. Read has no state, so that it can be
// fuzzed.
namespace W_SDK::NtpPacket {

// A server that sent a Kiss-o'-Death, whose code (as "RATE") asks us to stop asking it.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A request whose transmit stamp is `nonce`. A reply counts only if it echoes that as its origin
// stamp, so the nonce should be random: then a stray or forged packet cannot pass for a reply.
std::string Request(uint64_t nonce);
uint64_t RandomNonce();

// The server's time in Unix seconds, from its reply to the request stamped with `nonce`. Throws
// Refusal for a Kiss-o'-Death that says to stop, and std::runtime_error for any other reply that
// holds no time.
int64_t Read(std::string_view reply, uint64_t nonce);

}  // namespace W_SDK::NtpPacket
