#include "dev/testing/CosTest.h"

#include "cloud/CosMgr.h"
#include "cloud/archive/CosZipUtil.h"
#include "core/log/Log.h"
#include "engine/host/Application.h"

REGISTER_COMPONENT(CosTest);

namespace {

void LogUpload(const CosRet& result) { Log::i(result.IsSuc() ? "存档上传成功" : "存档上传失败"); }

}  // namespace

void CosTest::Start() {
  CosMgr::Instance()->Init(CosMgr::CosProjectName::Project0,
                           Application::PersistentDataPath() + "/wendrel",
                           CosMgr::CosRegionType::CN);
}

void CosTest::Btn_HeadData() {
  CosMgr::Instance()->HeadData(testUserId, [](const CosHeadRet& result) {
    Log::i(result.IsSuc() ? "有云存档" : "没有云存档");
  });
}

void CosTest::Btn_PutData() { CosMgr::Instance()->PutData(testUserId, LogUpload); }
void CosTest::Btn_PutLog() { CosMgr::Instance()->PutLogData(testUserId, LogUpload); }

void CosTest::Btn_GetData() {
  CosMgr::Instance()->GetData(testUserId, [](const CosRet& result) {
    if (!result.IsSuc()) return Log::i("存档下载失败");
    Log::i("存档下载成功");
    CosZipUtil::UnZipData([](bool success) { Log::i(success ? "成功" : "失败"); }, true);
  });
}
