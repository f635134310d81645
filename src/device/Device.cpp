#include "device/Device.h"

#include "device/ads/PlaceholderAds.h"
#include "device/analytics/LoggedAnalytics.h"
#include "device/java/PhoneBridge.h"
#include "device/review/LoggingReviewClient.h"
#include "engine/base/Services.h"

namespace device {

void Install() {
  Services::Provide<JavaBridge>(std::make_shared<PhoneBridge>());
  Services::Provide<W_SDK::AdPackage>(std::make_shared<PlaceholderAds>());
  Services::Provide<W_SDK::UsagePackage>(std::make_shared<LoggedUsage>());
  Services::Provide<W_SDK::EventPackage>(std::make_shared<LoggedEvents>());
  Services::Provide<IReviewClient>(std::make_shared<LoggingReviewClient>());
}

}  // namespace device
