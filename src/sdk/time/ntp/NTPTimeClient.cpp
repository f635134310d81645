#include "sdk/time/ntp/NTPTimeClient.h"

#include <list>

#include "core/schedule/DelayCallAction.h"
#include "core/text/TextTools.h"
#include "sdk/time/TimeSources.h"
#include "sdk/time/ntp/RequestNtp.h"

namespace W_SDK::NTPTimeClient {
namespace {

constexpr float kSecondsBetweenPasses = 1;

// A part of the scene, so that its threads end before the rest of the run does.
class Pass : public Component {
 public:
  void Ask(const std::string& host) {
    requests_.emplace_back(TimeSources::Get().ntpPort).AsyncStart(host, [pass = Ref(this)] {
      if (pass) pass->CountReply();
    });
  }

 private:
  void CountReply() {
    if (++cbCount < requests_.size()) return;
    node()->Destroy();
    DelayCallAction::Instance()->DelayAction(kSecondsBetweenPasses, GetTimeAsync);
  }

  size_t cbCount = 0;  // Queries that have ended, well or badly.
  std::list<RequestNtp> requests_;
};

void StartPass() {
  const TimeSources& sources = TimeSources::Get();
  std::vector<std::string> ntpUrl = Tools::IsChinese() ? sources.ntpUrl_cn : sources.ntpUrl_en;
  std::erase(ntpUrl, "");
  if (ntpUrl.empty()) return;
  Pass* pass = Node::Create("NTPTimeClient")->Add<Pass>();
  for (const std::string& host : ntpUrl) pass->Ask(host);
}

}  // namespace

void GetTimeAsync() { TimeSources::AskWhenOnline(StartPass); }

}  // namespace W_SDK::NTPTimeClient
