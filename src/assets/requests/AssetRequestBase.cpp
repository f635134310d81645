#include "assets/requests/AssetRequestBase.h"

#include "assets/Asset.h"
#include "assets/AssetConfig.h"
#include "assets/AssetUtility.h"
#include "engine/base/Random.h"

namespace Wendrel::Asset {

// Its name is a stand-in until Create gives it the bundle's.
Node* AssetRequestBase::NewNode() {
  return Node::Create(std::to_string(Random::Range(10'000, 99'999'999)),
                      Core::ComponentSingletonCreator::FindObjectByPath("[AssetRequest]", true));
}

void AssetRequestBase::Create(const std::string& sbName, bool isShowLoadUI, Action onComplete,
                              Action fiald) {
  node()->name = abName = sbName;
  isShowLoad = isShowLoadUI;
  AddCallbacks(std::move(onComplete), std::move(fiald));
  const ABConfig& config = *AssetConfig::GetAbConfig(abName);
  realName = config.RealName;
  md5 = config.Md5;
}

void AssetRequestBase::AddCallbacks(Action complete, Action fiald) {
  if (complete) onComplete.AddListener(this, std::move(complete));
  if (fiald) onFiald.AddListener(this, std::move(fiald));
}

void AssetRequestBase::LoadLocalAb(const std::string& abPath) {
  abRequest.emplace(abPath);
  StartCor();
}

void AssetRequestBase::StartCor() {
  startTime = AssetUtility::NowTime();
  StartRoutine(IWait());
}

Routine AssetRequestBase::IWait() {
  do {
    co_await Wait([this] { return isDone(); });
    _loadedBundle = TakeBundle();
  } while (isError() && ReLoad());
  SetUseTime();
  OnDone.Invoke(this);
}

void AssetRequestBase::SetUseTime() { useTime = AssetUtility::NowTime() - startTime; }

void AssetRequestBase::End(const Event<>& callbacks) {
  node()->Destroy();
  Asset::OnHideResLoad().Invoke(isShowLoad);
  callbacks.Invoke();
}

}  // namespace Wendrel::Asset
