#include "core/extensions/Conversions.h"
#include "dev/DevelopeManager.h"
#include "dev/log/LogViewer.h"
#include "dev/panel/DevelopeButtonRegister.h"
#include "sdk/native/NativeTools.h"

namespace Wendrel::Develope {

// The head of the root panel: the play times, and the way to the log.
class DevBase_Main : public DevelopeButtonRegister {
  int index() const override { return -999; }

  void Init() override {
    AddLabel("总游戏时长", [] {
      return "总游戏时长:" + CommonExtensions::_ToDayHourMin(W_SDK::Tools::GameTotalTime());
    });
    AddLabel("本次游戏时长",
             [] { return fmt::format("本次游戏时长:{0}秒", int(Time::RealtimeSinceStartup())); });
    AddDelegateButton(std::string("打开") + LogViewer::kName, [] {
      if (LogViewer* viewer = LogViewer::Instance()) viewer->Show();
      DevelopeManager::Instance()->Close();
    });
  }
};
REGISTER_DEV_BUTTONS(DevBase_Main);

}  // namespace Wendrel::Develope
