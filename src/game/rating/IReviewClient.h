#pragma once

#include <optional>
#include <string>

#include "engine/motion/Routine.h"

// The store's permission to show its review form once.
struct ReviewInfo {
  std::string token;
};

// The app store's in-app review, which the device provides (see Services.h). Each step is awaited,
// and has then written its outcome to the last argument.
class IReviewClient {
 public:
  virtual ~IReviewClient() = default;

  // `info` is left empty when the store refuses.
  virtual Routine RequestReviewFlow(std::optional<ReviewInfo>& info) = 0;
  virtual Routine LaunchReviewFlow(ReviewInfo info, bool& completed) = 0;
};
