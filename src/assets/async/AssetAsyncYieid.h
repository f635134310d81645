#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Wendrel::Asset {

// Something for a routine to poll while bundles load.
class AssetAsyncYieid {
 public:
  // The loader must have been started.
  static AssetAsyncYieid LoadAb(const std::vector<std::string>& abNames, bool isShowLoad);

  // True until every bundle has loaded or failed.
  bool keepWaiting() const { return !*isLoadOk; }

 private:
  std::shared_ptr<bool> isLoadOk = std::make_shared<bool>(false);
};

}  // namespace Wendrel::Asset
