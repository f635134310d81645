#pragma once

#include <future>

#include "assets/bundle/AssetBundle.h"

namespace Wendrel::Asset {

// Reads a bundle's file on another thread.
class BundleLoad {
 public:
  // Done from the start, without a bundle.
  BundleLoad() = default;
  explicit BundleLoad(const std::string& path)
      : reading_(std::async(std::launch::async, AssetBundle::LoadFromFile, path)) {}

  bool IsDone() const {
    return !reading_.valid() ||
           reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // Null until it is done, and after a failure.
  std::shared_ptr<AssetBundle> Bundle() const {
    return reading_.valid() && IsDone() ? reading_.get() : nullptr;
  }

 private:
  std::shared_future<std::shared_ptr<AssetBundle>> reading_;
};

}  // namespace Wendrel::Asset
