#include "sdk/time/ntp/NTPTimeClient.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/schedule/DelayCallAction.h"
#include "core/text/TextTools.h"
#include "engine/base/RunState.h"
#include "sdk/time/TimeSources.h"
#include "sdk/time/ntp/RequestNtp.h"

namespace W_SDK::NTPTimeClient {
namespace {

// Seconds before a server is asked again while the time is not agreed. The pause doubles after
// each query, up to the poll interval that RFC 5905 starts from.
constexpr float kFirstPause = 1;
constexpr float kLongestPause = 64;

struct Server {
  std::string host;
  float pause = kFirstPause;
};

void Ask(size_t index);

void Answered(size_t index, bool isRefused) {
  if (isRefused) return;  // For good: a server that sent a Kiss-o'-Death is left alone.
  Server& server = RunState<std::vector<Server>>().at(index);
  DelayCallAction::Instance()->DelayAction(
      server.pause, [index] { TimeSources::AskWhenOnline([index] { Ask(index); }); });
  server.pause = std::min(server.pause * 2, kLongestPause);
}

// A part of the scene while it waits, so that its thread ends before the rest of the run does.
class Query : public Component {
 public:
  void Start(size_t index) {
    const std::string& host = RunState<std::vector<Server>>().at(index).host;
    request_.emplace(TimeSources::Get().ntpPort)
        .AsyncStart(host, [query = Ref(this), index](bool isRefused) {
          if (!query) return;
          query->node()->Destroy();
          Answered(index, isRefused);
        });
  }

 private:
  std::optional<RequestNtp> request_;
};

void Ask(size_t index) { Node::Create("NTPTimeClient")->Add<Query>()->Start(index); }

void StartAll() {
  const TimeSources& sources = TimeSources::Get();
  auto& servers = RunState<std::vector<Server>>();
  servers.clear();
  for (const std::string& host : Tools::IsChinese() ? sources.ntpUrl_cn : sources.ntpUrl_en) {
    if (!host.empty()) servers.push_back({host});
  }
  for (size_t index = 0; index < servers.size(); ++index) Ask(index);
}

}  // namespace

void GetTimeAsync() { TimeSources::AskWhenOnline(StartAll); }

}  // namespace W_SDK::NTPTimeClient
