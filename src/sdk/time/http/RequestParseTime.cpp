/*
 * Asks one HTTP service for the time and brings its reply down to Unix seconds. The reply goes
 * through ParseText, which picks a format by the start of the URL, and each format ends in
 * LeadingSeconds. A failure at any step becomes 0, which is not reported, while `action` still
 * runs and so can keep the caller's chain of requests going.
 */
#include "sdk/time/http/RequestParseTime.h"

#include <pugixml.hpp>

#include "core/http/HttpClient.h"
#include "core/json/JsonValue.h"
#include "core/text/TextTools.h"
#include "sdk/time/ServerTimeUtil.h"
#include "sdk/time/TimeSources.h"

namespace W_SDK::RequestParseTime {
namespace {

using namespace Wendrel::Core;

// A real reply is some 200 bytes. Parsing a huge one would hold up the frame.
constexpr size_t kLongestReplyBytes = 16 << 10;
// Unix seconds have ten digits from 2001 until 2286, so the first ten of 1700000000123 are
// 1700000000.
constexpr size_t kDigitsOfSeconds = 10;

// Cuts milliseconds or a decimal fraction down to whole seconds.
int64_t LeadingSeconds(std::string_view text) {
  return text.size() < kDigitsOfSeconds ? 0 : Tools::Str2Int(text.substr(0, kDigitsOfSeconds));
}

// Follows `path` one member at a time from the root. Bad JSON or a failed lookup that throws ends
// as 0, so no exception reaches the HTTP callback.
int64_t SecondsInJson(const std::string& text, std::initializer_list<std::string_view> path) {
  try {
    JsonValue value = JsonValue::Parse(text);
    for (const std::string_view member : path) value = value[member];
    return LeadingSeconds(value.AsString());
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void RequestTimeAsync(const std::string& url, std::function<void()> action) {
  const int timeout = TimeSources::Get().httpTimeoutSeconds;
  HttpClient::Get(url, timeout, [action = std::move(action)](const HttpRet& result) {
    const int64_t reqTimeStamp = result.isOk() ? ParseText(result.url, result.text()) : 0;
    // Added before `action` runs, so that whatever it starts comes after this time was counted.
    if (reqTimeStamp > 0) ServerTimeUtil::AddTime(result.url, reqTimeStamp);
    action();
  });
}

int64_t ParseText(const std::string& url, const std::string& text) {
  if (text.size() > kLongestReplyBytes) return 0;
  const TimeSources::HttpHosts& hosts = TimeSources::Get().http;
  const auto isAt = [&url](const std::string& host) {
    // Every string starts with the empty one, so without the first test a host left unset would
    // claim the other services' replies.
    return !host.empty() && url.starts_with(host);
  };
  if (isAt(hosts.qqVideo)) return QQVideo_Parse(text);
  if (isAt(hosts.suning)) return Suning_Parse(text);
  if (isAt(hosts.taobao)) return Taobao_Parse(text);
  if (isAt(hosts.wendrelChina) || isAt(hosts.wendrelWorld)) return Wendrel_Parse(text);
  if (isAt(hosts.google)) return Google_Parse(text);
  if (isAt(hosts.akamai)) return Akamai_Parse(text);
  return 0;
}

int64_t QQVideo_Parse(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return 0;
  // A missing element reads as an empty string in pugixml, which is too short and gives 0.
  return LeadingSeconds(document.child("root").child_value("t"));
}

int64_t Suning_Parse(const std::string& text) { return SecondsInJson(text, {"currentTime"}); }
int64_t Taobao_Parse(const std::string& text) { return SecondsInJson(text, {"data", "t"}); }
int64_t Wendrel_Parse(const std::string& text) { return SecondsInJson(text, {"time"}); }
int64_t Google_Parse(const std::string& text) { return LeadingSeconds(text); }
int64_t Akamai_Parse(const std::string& text) { return LeadingSeconds(text); }

}  // namespace W_SDK::RequestParseTime
