#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/singleton/ComponentSingleton.h"

namespace Wendrel::Develope {

// Opens the developer panel with the back key in developer builds, and gives every build the keys
// that change the speed of the game. It creates itself. Main thread only.
class DevelopeManager : public Core::ComponentSingleton<DevelopeManager> {
 public:
  static constexpr Core::ComponentSingletonAttribute kAttribute{
      "[ComponentSingelton]/[DeveloperManager]"};

  // In a developer build, hears the main thread's error lines, in red.
  static std::function<void(const std::string&)>& OnLogCallback();
  static bool& Inited();

  static void InitAuto();
  void InitIfNeed();
  void Init();
  void LogCallback(const std::string& condition, const std::string& stackTrace, LogLevel type);
  // Reads the keys.
  static void EditorCheatUpdate();

  void Toggle();  // In developer builds only.
  void Open();
  void Close();

 private:
  void Update() override;

  std::optional<Debug::Listener> logListener_;
};

}  // namespace Wendrel::Develope
