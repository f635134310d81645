#include "sdk/time/ntp/NtpPacket.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace W_SDK::NtpPacket {
namespace {

constexpr size_t kPacketBytes = 48;
constexpr char kClientHeader = 0x1B;  // No leap second, version 3, mode "client".
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr size_t kStratumAt = 1;
constexpr size_t kReferenceIdAt = 12;  // Where a stratum 0 reply puts its kiss code.
constexpr size_t kOriginAt = 24;
constexpr size_t kTransmitAt = 40;

constexpr int64_t kSecondsFrom1900To1970 = 2'208'988'800;
constexpr int64_t kEraSeconds = int64_t{1} << 32;
// The stamp's seconds wrap in February 2036. One below 1 January 2020, which no true clock now
// reads, is taken to be in the next era; so stamps are read rightly until 2156.
constexpr uint64_t kEraPivot = 1'577'836'800 + kSecondsFrom1900To1970;

// The codes after which RFC 5905 has a client stop, or at least slow down, for that server.
constexpr std::array<std::string_view, 3> kStopCodes = {"DENY", "RSTR", "RATE"};

uint64_t BigEndian(std::string_view packet, size_t offset, size_t bytes) {
  uint64_t value = 0;
  for (const uint8_t byte : packet.substr(offset, bytes)) value = value << 8 | byte;
  return value;
}

[[noreturn]] void ThrowKiss(std::string_view reply) {
  const std::string_view code = reply.substr(kReferenceIdAt, 4);
  if (std::ranges::find(kStopCodes, code) != kStopCodes.end()) throw Refusal(std::string(code));
  throw std::runtime_error("the server declined");
}

}  // namespace

std::string Request(uint64_t nonce) {
  std::string packet(kPacketBytes, '\0');
  packet[0] = kClientHeader;
  for (size_t i = 0; i < 8; ++i) packet[kTransmitAt + i] = static_cast<char>(nonce >> (56 - 8 * i));
  return packet;
}

uint64_t RandomNonce() {
  std::random_device source;
  return uint64_t{source()} << 32 | source();
}

int64_t Read(std::string_view reply, uint64_t nonce) {
  if (reply.size() != kPacketBytes) throw std::runtime_error("the reply has the wrong length");
  if ((reply[0] & kModeMask) != kServerMode) throw std::runtime_error("not a server's reply");
  if (BigEndian(reply, kOriginAt, 8) != nonce)
    throw std::runtime_error("not a reply to our request");
  if (reply[kStratumAt] == 0) ThrowKiss(reply);
  const uint64_t seconds = BigEndian(reply, kTransmitAt, 4);
  const uint64_t fraction = BigEndian(reply, kTransmitAt + 4, 4);
  // With its whole seconds unset, a stamp is garbage, whatever its fraction says.
  if (seconds == 0) throw std::runtime_error("the time stamp is not set");
  const int64_t era = seconds < kEraPivot ? kEraSeconds : 0;
  const int64_t milliseconds = (era + seconds) * 1000 + (fraction * 1000 >> 32);
  return std::llrint(milliseconds / 1000.0 - kSecondsFrom1900To1970);
}

}  // namespace W_SDK::NtpPacket
