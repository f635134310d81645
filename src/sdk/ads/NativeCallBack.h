#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace W_SDK {

// Turns the native side's messages about adverts into SDK events.
class NativeCallBack : public Component {
 public:
  // As a child of "W_SDK". Without that node, nothing happens.
  static void Create();
  static NativeCallBack* Instance();

 private:
  void InterstitialClose(const std::string& ignored);
  void RewardClose(const std::string& ignored);
  void RewardCallBack(const std::string& ignored);
  void InitCallBack(const std::string& text);
  void AdLog(const std::string& text);

  SCENE_METHODS(InterstitialClose, RewardClose, RewardCallBack, InitCallBack, AdLog);
};

}  // namespace W_SDK
