/*
 * Passes the consent request to the Java side and brings its reply back to the waiting callback on
 * the main thread.
 */
#include "sdk/consent/GoogleGDPR.h"

#include "core/schedule/Loom.h"
#include "engine/base/Debug.h"
#include "sdk/identity/Platform.h"

namespace W_SDK {

void GoogleGDPR::RequestGDPR(std::function<void()> callback) {
  // A new request replaces the callback of one still unanswered.
  m_InitSDK = std::move(callback);
  if (!Platform::IsRuntimeAndroid()) return;
  Debug::Info("== RequestGDPR");
  if (!gdpr) gdpr = JavaBridge::Current().NewObject(kConsentClass);
  gdpr->Call("RequestGDPR");
}

void GoogleGDPR::NativeCallBack(const std::string&) {
  Loom::QueueOnMainThread([self = Ref<GoogleGDPR>(this)] {
    if (!self) return;
    // Calls a copy, because the callback may itself call RequestGDPR and replace m_InitSDK while
    // running.
    if (const auto answered = self->m_InitSDK) answered();
  });
}

}  // namespace W_SDK
