#pragma once

#include <functional>
#include <string>

#include "core/singleton/ComponentSingleton.h"
#include "sdk/bridge/JavaBridge.h"

namespace W_SDK {

// Asks for the player's privacy consent before the ad network starts.
class GoogleGDPR : public Wendrel::Core::ComponentSingleton<GoogleGDPR> {
 public:
  static constexpr Wendrel::Core::ComponentSingletonAttribute kAttribute{"W_SDK/GoogleGDPR"};
  static constexpr char kConsentClass[] = "com.wendrel.google.GDPR";

  // `callback` runs once the request is answered, whatever the answer; off Android, never.
  void RequestGDPR(std::function<void()> callback);

 private:
  // The native side's reply.
  void NativeCallBack(const std::string& ignored);

  JavaRef gdpr;
  std::function<void()> m_InitSDK;

  SCENE_METHODS(NativeCallBack);
};

}  // namespace W_SDK
