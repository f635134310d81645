#include "sdk/time/http/HttpTimeClient.h"

#include "core/schedule/DelayCallAction.h"
#include "core/text/TextTools.h"
#include "engine/base/RunState.h"
#include "sdk/time/TimeSources.h"
#include "sdk/time/http/RequestParseTime.h"

namespace W_SDK {
namespace {

struct Rotation {
  std::vector<std::string> sortUrls;
  size_t index = 0;  // Of the next one to ask.
  float pause = 1;   // Seconds before the next round.
};

constexpr float kLongestPause = 60;

// Those that are likeliest to answer in the player's country come first.
std::vector<std::string> SortedUrls() {
  const TimeSources::HttpHosts& hosts = TimeSources::Get().http;
  const auto at = [](const std::string& host, const char* path) {
    return host.empty() ? "" : host + path;
  };
  const std::string taobao = at(hosts.taobao, "/rest/api3.do?api=mtop.common.getTimestamp");
  const std::string qqVideo = at(hosts.qqVideo, "/checktime");
  const std::string suning = at(hosts.suning, "/api/ct.do");
  const std::string china = at(hosts.wendrelChina, "/time_json.php");
  const std::string world = at(hosts.wendrelWorld, "/time_json.php");
  const std::string google = at(hosts.google, "/play/log/timestamp");
  auto urls = Tools::IsChinese()
                  ? std::vector{taobao, qqVideo, suning, china, world, hosts.akamai}
                  : std::vector{google, hosts.akamai, world, taobao, qqVideo, suning, china};
  std::erase(urls, "");
  return urls;
}

}  // namespace

void HttpTimeClient::GetHttpTimeAsync() {
  Rotation& rotation = RunState<Rotation>();
  rotation = {SortedUrls()};
  if (!rotation.sortUrls.empty()) RequestHttpTime();
}

void HttpTimeClient::RequestHttpTime() {
  TimeSources::AskWhenOnline([] {
    auto& [sortUrls, index, pause] = RunState<Rotation>();
    const std::string& url = sortUrls[index];
    index = (index + 1) % sortUrls.size();
    if (index != 0) return RequestParseTime::RequestTimeAsync(url, RequestHttpTime);
    // Where every request fails at once, as without a name server, the rounds would spin.
    RequestParseTime::RequestTimeAsync(url, [seconds = pause] {
      DelayCallAction::Instance()->DelayAction(seconds, RequestHttpTime);
    });
    pause = std::min(pause * 2, kLongestPause);
  });
}

}  // namespace W_SDK
