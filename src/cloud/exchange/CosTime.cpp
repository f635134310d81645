#include "cloud/exchange/CosTime.h"

#include <utility>

#include "cloud/CloudSettings.h"
#include "cloud/report/CosAnalytics.h"
#include "core/json/JsonValue.h"
#include "core/log/Log.h"
#include "core/text/NumberText.h"
#include "engine/base/Time.h"

using Wendrel::Core::HttpClient;
using Wendrel::Core::HttpRet;

namespace {

// An answer that took this long may be too old for the key service.
constexpr float kLateSeconds = 10;

// The first ten digits are the seconds, whether or not milliseconds follow.
int LeadingSeconds(std::string_view stamp) {
  constexpr size_t kDigits = 10;
  return stamp.size() < kDigits ? 0 : NumberText::ParseInt(stamp.substr(0, kDigits)).value_or(0);
}

int TimeOf(const HttpRet& reply) {
  if (!reply.isOk()) return 0;
  const bool isPublic = reply.url == CloudSettings::Get().publicTimestampUrl;
  return isPublic ? CosTime::Google_Parse(reply.text()) : CosTime::Wendrel_Parse(reply.text());
}

}  // namespace

void CosTime::GetTime(std::string region, Callback callback) {
  startTime = Time::RealtimeSinceStartup();
  reqCount = 0;
  callBackTime = std::move(callback);
  m_region = std::move(region);
  const CloudSettings& settings = CloudSettings::Get();
  if (m_region == CloudSettings::kHongKongRegion) {
    Ask(settings.publicTimestampUrl);
    Ask(settings.hongKongTimeUrl);
  } else {
    Ask(settings.timeUrl);
  }
}

void CosTime::Ask(const std::string& url) {
  ++reqCount;
  TimeReq(url, [self = shared_from_this()](const HttpRet& reply) { self->HttpCallBack(reply); });
}

void CosTime::TimeReq(const std::string& url, HttpClient::Callback callBack) {
  HttpClient::Get(url, std::move(callBack));
}

void CosTime::HttpCallBack(const HttpRet& reply) {
  --reqCount;
  const int time = TimeOf(reply);
  if (time > 0) {
    const bool isLate = Time::RealtimeSinceStartup() - startTime >= kLateSeconds;
    if (isLate && --reTryCount > 0) return GetTime(m_region, callBackTime);
    Deliver(time);
  } else if (reqCount <= 0) {
    Log::e("CosToken", reply.url + " get time fail");
    CosAnalytics::CosExc("CosTimeError", reply.msg);
    Deliver(time);
  }
}

void CosTime::Deliver(int time) {
  if (const Callback callback = std::exchange(callBackTime, nullptr)) callback(time);
}

int CosTime::Google_Parse(const std::string& text) { return LeadingSeconds(text); }

int CosTime::Wendrel_Parse(const std::string& text) {
  try {
    return LeadingSeconds(Wendrel::Core::JsonValue::Parse(text)["time"].AsString());
  } catch (const std::exception&) {
    return 0;
  }
}
