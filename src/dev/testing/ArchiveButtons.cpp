#include <utility>

#include "cloud/archive/CosZipUtil.h"
#include "core/log/Log.h"
#include "engine/scene/Component.h"

// Makes the archives that the cloud test panel uploads. Nothing else in the game does.
class ArchiveButtons : public Component {
  void Btn_ZipData() { Zip(false); }
  void Btn_ZipLog() { Zip(true); }

  void Zip(bool isLog) {
    if (std::exchange(isBusy_, true)) return;
    CosZipUtil::ZipData(
        [self = Ref<ArchiveButtons>(this)](bool success) {
          if (self) self->isBusy_ = false;
          Log::i(success ? "打包成功" : "打包失败");
        },
        isLog);
  }

  bool isBusy_ = false;

  SCENE_METHODS(Btn_ZipData, Btn_ZipLog);
};
REGISTER_COMPONENT(ArchiveButtons);
