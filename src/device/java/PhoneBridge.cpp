/*
 * Assembles the set of Java classes that the game can look up, each an object stored under its
 * class name. The order of construction matters: the context hands out the audio manager, and the
 * player and the app utilities are built around the context. After the constructor the map is just
 * read, and an unknown name throws.
 */
#include "device/java/PhoneBridge.h"

#include <stdexcept>

#include "config/Config.h"
#include "core/schedule/DelayCallAction.h"
#include "device/java/AppUtils.h"
#include "device/java/AudioManager.h"
#include "device/java/JavaStandIn.h"
#include "sdk/bridge/NativeMessage.h"
#include "sdk/consent/GoogleGDPR.h"
#include "sdk/native/AndroidJavaClassMgr.h"

namespace device {
namespace {

constexpr char kContextClass[] = "android.content.Context";

JavaRef MakeContext(const JavaRef& audioManager) {
  const std::string audioService = "audio";
  auto context = std::make_shared<JavaStandIn>(kContextClass);
  context->AddField("AUDIO_SERVICE", audioService);
  // The lambda outlives this function, so it holds copies. Asking for "audio" gives the manager;
  // another service name gives null rather than an exception.
  context->AddMethod("getSystemService", [=](const std::string& service) {
    return service == audioService ? audioManager : nullptr;
  });
  return context;
}

JavaRef MakePlayer(const JavaRef& context) {
  auto activity = std::make_shared<JavaStandIn>("android.app.Activity");
  // The package name is read at each call, not when the activity is built.
  activity->AddMethod("getPackageName", [] { return std::string(Config::package_name); });
  activity->AddMethod("getApplicationContext", [context] { return context; });

  auto player = std::make_shared<JavaStandIn>(JavaBridge::kPlayerClass);
  player->AddField("currentActivity", activity);
  return player;
}

// This phone's adverts and analytics send nothing anywhere, so there is nothing to ask consent for.
JavaRef MakeConsent() {
  auto consent = std::make_shared<JavaStandIn>(W_SDK::GoogleGDPR::kConsentClass);
  consent->AddMethod("RequestGDPR", [] {
    // The answer goes through NextFrame, so the caller is back from RequestGDPR before its
    // callback arrives.
    W_SDK::DelayCallAction::Instance()->NextFrame(
        [] { SendNativeMessage("GoogleGDPR", "NativeCallBack", "not required"); });
  });
  return consent;
}

}  // namespace

PhoneBridge::PhoneBridge() {
  const JavaRef audioManager = MakeAudioManager();
  const JavaRef context = MakeContext(audioManager);
  // The audio manager is reachable both by class name and through getSystemService. Both routes
  // must lead to the same object, or they would disagree about the volume.
  classes_ = {
      {kAudioManagerClass, audioManager},
      {kContextClass, context},
      {kPlayerClass, MakePlayer(context)},
      {W_SDK::AndroidJavaClassMgr::kAppUtilsClass, MakeAppUtils(context)},
      {W_SDK::GoogleGDPR::kConsentClass, MakeConsent()},
  };
}

JavaRef PhoneBridge::FindClass(const std::string& name) {
  const auto found = classes_.find(name);
  if (found == classes_.end()) throw std::runtime_error("there is no Java class " + name);
  return found->second;
}

}  // namespace device
