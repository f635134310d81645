#include "device/Device.h"

#include "device/ads/PlaceholderAds.h"
#include "device/analytics/LoggedAnalytics.h"
#include "device/java/PhoneBridge.h"
#include "device/review/LoggingReviewClient.h"
#include "device/storage/S3Client.h"
#include "engine/base/Services.h"

namespace device {

void Install() {
  Services::Provide<JavaBridge>(std::make_shared<PhoneBridge>());
  Services::Provide<W_SDK::AdPackage>(std::make_shared<PlaceholderAds>());
  Services::Provide<W_SDK::UsagePackage>(std::make_shared<LoggedUsage>());
  Services::Provide<W_SDK::EventPackage>(std::make_shared<LoggedEvents>());
  Services::Provide<ObjectStorage::Package>(std::make_shared<S3Package>());
  Services::Provide<IReviewClient>(std::make_shared<LoggingReviewClient>());
}

}  // namespace device
