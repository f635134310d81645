// AdManager: from a network's result to the caller's callback.
#include "core/log/Log.h"
#include "sdk/ads/AdManager.h"

namespace W_SDK {
namespace {

// In run state rather than in the manager, so a hook can be set before the manager exists.
struct Hooks {
  AdManager::Action OnRewardClose, OnAdClose;
};

// Takes a copy, since a callback may replace itself by asking for the next advert.
template <class... Args>
void RunIfSet(std::function<void(Args...)> callback, Args... args) {
  if (callback) callback(args...);
}

}  // namespace

AdManager::Action& AdManager::OnRewardClose() { return RunState<Hooks>().OnRewardClose; }
AdManager::Action& AdManager::OnAdClose() { return RunState<Hooks>().OnAdClose; }

void AdManager::AdClose() { RunIfSet(OnAdClose()); }

void AdManager::OnRewardComplete() {
  Debug::Info("====:激励发放奖励回调!");
  // Pays only; the close hooks wait for the close event. OnAdRewarded is read when Update runs the
  // queue, not now.
  callbackQueue.push([this] {
    Log::i(fmt::format("====:激励发放奖励回调! ({}, True)",
                       OnAdRewarded ? "有回调调函数" : "无回调函数"));
    RunIfSet(OnAdRewarded, true);
  });
}

void AdManager::OnAdRewardClose() {
  Debug::Info("====:激励广告关闭回调!");
  callbackQueue.push([this] {
    RunIfSet(OnRewardClose());
    AdClose();
  });
}

void AdManager::OnInterstitialClose() {
  Log::i("====:插页广告关闭回调!");
  callbackQueue.push([this] {
    RunIfSet(OnAdInterstitialClose);
    AdClose();
  });
}

void AdManager::RewardFail() {
  Debug::Info("====:激励广告错误!");
  // A failure also counts as the close: the caller gets false first, then both close hooks run, so
  // code that waits for the end of the video goes on.
  callbackQueue.push([this] {
    RunIfSet(OnAdRewarded, false);
    RunIfSet(OnRewardClose());
    AdClose();
  });
}

void AdManager::NativeRewardComplete(const std::string&) {
  // One message stands for both results here. The queue keeps their order, so the reward is paid
  // before the close hooks run.
  OnRewardComplete();
  OnAdRewardClose();
}

void AdManager::AdLog(const std::string& text) { Debug::Info("{}", text); }

}  // namespace W_SDK
