/*
 * Answers each review step with a log line, a one-frame wait and a result written through the
 * caller's reference, which must outlive the wait.
 */
#include "device/review/LoggingReviewClient.h"

#include "engine/base/Debug.h"

namespace device {

Routine LoggingReviewClient::RequestReviewFlow(std::optional<ReviewInfo>& info) {
  Debug::Info("[store] review requested");
  co_await NextFrame();
  info = ReviewInfo{"stand-in"};
}

Routine LoggingReviewClient::LaunchReviewFlow(ReviewInfo info, bool& completed) {
  Debug::Info("[store] review form shown ({})", info.token);
  co_await NextFrame();
  completed = true;
}

}  // namespace device
