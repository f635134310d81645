#include "sdk/time/ntp/RequestNtp.h"

#include <cmath>
#include <stdexcept>

#include "core/schedule/Loom.h"
#include "engine/base/Debug.h"
#include "engine/net/Udp.h"
#include "sdk/time/ServerTimeUtil.h"

namespace W_SDK {
namespace {

constexpr int kTimeoutSeconds = 4;
constexpr int64_t kSecondsFrom1900To1970 = 2'208'988'800;

// The packet, as RFC 5905 lays it out.
constexpr size_t kPacketBytes = 48;
constexpr char kClientHeader = 0x1B;  // No leap second, version 3, mode "client".
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr size_t kStratumAt = 1;
constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;

std::string RequestPacket() {
  std::string packet(kPacketBytes, '\0');
  packet[0] = kClientHeader;
  return packet;
}

uint64_t BigEndian32(std::string_view packet, size_t offset) {
  uint64_t value = 0;
  for (const uint8_t byte : packet.substr(offset, 4)) value = value << 8 | byte;
  return value;
}

// Unix seconds. Throws for a reply that holds no time.
int64_t TransmitTime(std::string_view reply) {
  if (reply.size() != kPacketBytes) throw std::runtime_error("the reply has the wrong length");
  if ((reply[0] & kModeMask) != kServerMode) throw std::runtime_error("not a server's reply");
  if (reply[kStratumAt] == 0) throw std::runtime_error("the server declined");
  const uint64_t seconds = BigEndian32(reply, kTransmitSecondsAt);
  const uint64_t fraction = BigEndian32(reply, kTransmitFractionAt);
  // With its whole seconds unset, a stamp is garbage, whatever its fraction says.
  if (seconds == 0) throw std::runtime_error("the time stamp is not set");
  const uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
  const int64_t unixSeconds = std::llrint(milliseconds / 1000.0 - kSecondsFrom1900To1970);
  if (unixSeconds <= 0) throw std::runtime_error("the time stamp is before 1970");
  return unixSeconds;
}

}  // namespace

void RequestNtp::AsyncStart(std::string url, std::function<void()> callBack) {
  thread_ = std::jthread([this, url, callBack](std::stop_token stop) {
    GetTime(url, stop);
    Loom::QueueOnMainThread(callBack);
  });
}

bool RequestNtp::GetTime(const std::string& url, std::stop_token stop) const {
  try {
    const int64_t NTPTime =
        TransmitTime(Udp::Exchange(url, port_, RequestPacket(), kTimeoutSeconds, stop));
    Debug::Info("===NTPServer:[{0}], NTPTime:[{1}]", url, NTPTime);
    Loom::QueueOnMainThread([url, NTPTime] { ServerTimeUtil::AddTime(url, NTPTime); });
    return true;
  } catch (const std::exception& error) {
    Debug::Info("====NTPServer:[{}], {}", url, error.what());
    return false;
  }
}

}  // namespace W_SDK
