#pragma once

#include "assets/loader/IAssetInterface.h"

namespace Wendrel::Asset {

// Loads several bundles and calls back once: `onFiald` at the first failure, or else `onComplete`
// when all have ended. Empty names are passed over.
class MultipleAbLoad {
 public:
  MultipleAbLoad(std::vector<std::string> abNames, bool isShowLoad, Action onComplete,
                 Action onFiald);

  // The loads go on without this object.
  void Load();

 private:
  struct Progress {
    Action onComplete;
    Action onFiald;
    size_t loadCout = 0;  // Completions so far.
  };

  std::vector<std::string> abNames;
  bool isShowLoad;
  std::shared_ptr<Progress> progress_;
};

}  // namespace Wendrel::Asset
