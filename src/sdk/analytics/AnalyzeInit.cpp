/*
 * Starts the event package with the channel's app id and connects it to AnalyticsGA, provided that
 * both the config and the package are there.
 */
#include "sdk/analytics/AnalyzeInit.h"

#include "core/log/Log.h"
#include "engine/base/Services.h"
#include "sdk/WSDK.h"
#include "sdk/analytics/AnalyticsGA.h"
#include "sdk/analytics/AnalyzeAsset.h"
#include "sdk/analytics/TalkingDataAnalytics.h"
#include "sdk/identity/Channel.h"

namespace W_SDK::TalkingDataInit {
namespace {

struct State {
  bool isInit = false;
};

std::string ChannelLabel(const AnalyzeAsset& config) {
  if (!config.TalkingDataChannel.empty()) return config.TalkingDataChannel;
  // A recognised channel gives its own label, such as C_OPPO; C_Other identifies none, so WSDK's
  // channel name is used.
  const bool isKnown = Tools::GetChannelID() != ChannelID::C_Other;
  return isKnown ? Tools::GetChannelStr() : WSDK::ChannelName();
}

void Launch(EventPackage& package, const AnalyzeAsset& config) {
  const std::string label = ChannelLabel(config);
  Debug::Info("==[TalkingData]==:  Init appID:{}     Channel:{}", config.TalkingDataAppId, label);
  package.Start(config.TalkingDataAppId, label, "");
  // Registered after Start, so no event from AnalyticsGA reaches the package before it has its app
  // id. The back-end holds a reference, so the package must outlive it.
  AnalyticsGA::RegisterAnalytics(std::make_shared<TalkingDataAnalytics>(package));
}

}  // namespace

void Init() {
  bool& isInit = RunState<State>().isInit;
  if (isInit) return;

  const AnalyzeAsset* config = AnalyzeAsset::GetConfig();
  if (!config || config->TalkingDataAppId.empty()) {
    Log::w("渠道 [" + WSDK::ChannelName() +
           "] ===AnalyzeAsset 中未发现 TalkingData 未配置跳过加载");
  } else if (EventPackage* package = Services::Find<EventPackage>()) {
    Launch(*package, *config);
  }
  // Also set when the config or the package is missing, so neither is looked for again in this
  // run.
  isInit = true;
}

}  // namespace W_SDK::TalkingDataInit
