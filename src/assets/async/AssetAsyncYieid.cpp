/*
 * Turns the callback of a bundle load into a flag that the callback and the returned object share,
 * so either may outlive the other.
 */
#include "assets/async/AssetAsyncYieid.h"

#include "assets/Asset.h"

namespace Wendrel::Asset {

AssetAsyncYieid AssetAsyncYieid::LoadAb(const std::vector<std::string>& abNames, bool isShowLoad) {
  AssetAsyncYieid wait;
  Asset::LoadABAsync(abNames, isShowLoad, [isLoadOk = wait.isLoadOk] { *isLoadOk = true; });
  return wait;
}

}  // namespace Wendrel::Asset
