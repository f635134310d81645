// An NTP server's reply. The input's first 8 bytes are the nonce that the request carried.

#include <cstdlib>
#include <cstring>

#include "sdk/time/ntp/NtpPacket.h"

namespace {

constexpr size_t kNonceBytes = 8;
constexpr int64_t kEarliest = 1'577'836'800;  // 1 January 2020
constexpr int64_t kLatest = kEarliest + (int64_t{1} << 32);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kNonceBytes) return 0;
  uint64_t nonce = 0;
  for (size_t i = 0; i < kNonceBytes; ++i) nonce = nonce << 8 | data[i];
  const std::string_view reply(reinterpret_cast<const char*>(data) + kNonceBytes,
                               size - kNonceBytes);
  try {
    const int64_t unixSeconds = W_SDK::NtpPacket::Read(reply, nonce);
    // Any time that is read lies in the one span of eras that stamps are read in.
    if (unixSeconds < kEarliest || unixSeconds > kLatest) std::abort();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
