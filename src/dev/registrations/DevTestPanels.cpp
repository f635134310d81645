#include "dev/DevelopeManager.h"
#include "dev/panel/DevelopeButtonRegister.h"
#include "dev/testing/TestPanel.h"

namespace Wendrel::Develope {

// The way to the scenes in resources/TestPanels.
class DevTestPanels : public DevelopeButtonRegister {
  std::string foldRoot() const override { return "测试面板"; }

  void Init() override {
    AddPanel("云存档测试", "CosTest");
    AddPanel("SDK测试", "SdkTest");
    AddPanel("加速度测试", "AccelerationTest");
  }

  void AddPanel(const std::string& label, const std::string& scene) const {
    AddDelegateButton(label, [scene] {
      TestPanel::Open(scene);
      DevelopeManager::Instance()->Close();
    });
  }
};
REGISTER_DEV_BUTTONS(DevTestPanels);

}  // namespace Wendrel::Develope
