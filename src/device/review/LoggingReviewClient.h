#pragma once

#include "game/rating/IReviewClient.h"

namespace device {

// There is no store to review in: each step takes a frame, succeeds, and says so in the log.
class LoggingReviewClient : public IReviewClient {
 public:
  Routine RequestReviewFlow(std::optional<ReviewInfo>& info) override;
  Routine LaunchReviewFlow(ReviewInfo info, bool& completed) override;
};

}  // namespace device
