/*
 * Spreads a list of bundles over single loads whose callbacks share one Progress, which outlives
 * the object that started them.
 */
#include "assets/async/MultipleAbLoad.h"

#include "assets/Asset.h"

namespace Wendrel::Asset {
namespace {

void RunOnce(Action& action) {
  // The action is cleared before it runs, so a second failure, or a call from within the action,
  // does nothing.
  if (action) std::exchange(action, nullptr)();
}

}  // namespace

MultipleAbLoad::MultipleAbLoad(std::vector<std::string> abNames, bool isShowLoad, Action onComplete,
                               Action onFiald)
    : abNames(std::move(abNames)),
      isShowLoad(isShowLoad),
      progress_(std::make_shared<Progress>(std::move(onComplete), std::move(onFiald))) {}

void MultipleAbLoad::Load() {
  std::erase(abNames, "");
  if (abNames.empty()) return RunOnce(progress_->onComplete);
  // The total is fixed before the first load, because bundles that are already loaded call back
  // inside the loop below. With a failure handler, a failed bundle is not counted: of three with
  // one failure the count stops at 2, and onComplete stays silent.
  const Action count = [progress = progress_, total = abNames.size()] {
    if (++progress->loadCout == total) RunOnce(progress->onComplete);
  };
  Action fail;  // Without one, the loader has a failed bundle counted like the others.
  if (progress_->onFiald) fail = [progress = progress_] { RunOnce(progress->onFiald); };
  for (const std::string& name : abNames) Asset::LoadABAsync(name, isShowLoad, count, fail);
}

}  // namespace Wendrel::Asset
