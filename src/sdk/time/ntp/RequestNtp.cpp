/*
 * Runs one blocking NTP exchange on its own thread and hands the outcome to the main thread.
 * GetTime queues the time before AsyncStart's thread queues `callBack`, and the two must stay in
 * that order.
 */
#include "sdk/time/ntp/RequestNtp.h"

#include "core/schedule/Loom.h"
#include "engine/base/Debug.h"
#include "engine/net/Udp.h"
#include "sdk/time/ServerTimeUtil.h"
#include "sdk/time/ntp/NtpPacket.h"

namespace W_SDK {
namespace {

constexpr int kTimeoutSeconds = 4;

}  // namespace

void RequestNtp::AsyncStart(std::string url, std::function<void(bool)> callBack) {
  // The thread uses `this`. As the last member, `thread_` is stopped and joined before `port_`
  // goes.
  thread_ = std::jthread([this, url, callBack](std::stop_token stop) {
    const bool isRefused = GetTime(url, stop);
    Loom::QueueOnMainThread([callBack, isRefused] { callBack(isRefused); });
  });
}

bool RequestNtp::GetTime(const std::string& url, std::stop_token stop) const {
  const uint64_t nonce = NtpPacket::RandomNonce();
  try {
    const std::string reply =
        Udp::Exchange(url, port_, NtpPacket::Request(nonce), kTimeoutSeconds, stop);
    const int64_t NTPTime = NtpPacket::Read(reply, nonce);
    Debug::Info("===NTPServer:[{0}], NTPTime:[{1}]", url, NTPTime);
    Loom::QueueOnMainThread([url, NTPTime] { ServerTimeUtil::AddTime(url, NTPTime); });
  } catch (const NtpPacket::Refusal& kiss) {
    Debug::Info("====NTPServer:[{}], refuses us with the kiss code {}", url, kiss.what());
    return true;
  } catch (const std::exception& error) {
    // Other failures return false, so the server may be asked again.
    Debug::Info("====NTPServer:[{}], {}", url, error.what());
  }
  return false;
}

}  // namespace W_SDK
