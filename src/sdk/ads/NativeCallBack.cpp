/*
 * Hangs a receiver below the service root that turns native advert messages into events, which
 * AdManager listens for and queues until its frame step. The text of a close or reward message is
 * dropped; the other two messages are only logged.
 */
#include "sdk/ads/NativeCallBack.h"

#include "core/events/EventCenter.h"
#include "engine/base/Debug.h"
#include "engine/base/RunState.h"
#include "engine/scene/Scene.h"
#include "sdk/WSDK.h"

namespace W_SDK {

void NativeCallBack::Create() {
  Node* root = Scene::Find(WSDK::kObjectName);
  if (!root) return;
  // A further call would add another node and point Instance() at that one.
  RunState<Ref<NativeCallBack>>() = Node::Create("NativeCallBack", root)->Add<NativeCallBack>();
}

NativeCallBack* NativeCallBack::Instance() { return RunState<Ref<NativeCallBack>>(); }

void NativeCallBack::InterstitialClose(const std::string&) {
  EventCenter::SendEvent(EventCenterName::InterstitialClose);
}

void NativeCallBack::RewardClose(const std::string&) {
  EventCenter::SendEvent(EventCenterName::RewardClose);
}

void NativeCallBack::RewardCallBack(const std::string&) {
  EventCenter::SendEvent(EventCenterName::RewardComplete);
}

void NativeCallBack::InitCallBack(const std::string& text) {
  Debug::Info("===InitCallBack:{}", text);
}

void NativeCallBack::AdLog(const std::string& text) { Debug::Info("[NativeLog]{}", text); }

}  // namespace W_SDK
