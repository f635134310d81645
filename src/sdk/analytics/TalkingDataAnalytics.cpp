/*
 * Sends an event to the package, then logs its id; a bare event id arrives here with an empty
 * parameter map.
 */
#include "sdk/analytics/TalkingDataAnalytics.h"

#include "engine/base/Debug.h"

namespace W_SDK {

void TalkingDataAnalytics::OnEvent(const std::string& actionId,
                                   const AnalyticsParameters& parameters) {
  package_.OnEvent(actionId, parameters);
  Debug::Info("== TalkingData OnEvent: {}", actionId);
}

}  // namespace W_SDK
