#include "cloud/CosMgr.h"

#include "cloud/CloudSettings.h"
#include "cloud/CosConst.h"
#include "cloud/report/CosTips.h"
#include "cloud/transfer/CosGetData.h"
#include "cloud/transfer/CosHeadData.h"
#include "cloud/transfer/CosPutData.h"
#include "core/files/FileUtil.h"
#include "core/schedule/TimeMgr.h"
#include "core/user/UserData.h"
#include "engine/base/Debug.h"
#include "engine/base/Services.h"
#include "sdk/identity/Identity.h"

using Wendrel::Core::TimeMgr;
using Wendrel::Core::UserData;

namespace {

constexpr float kLongestLoadingSeconds = 20;
constexpr char kUserFileName[] = "wendrel.data";

CosArgs ForUserFile(CosArgs args) {
  args.type = CosArgs::Type::User;
  args.unionID = W_SDK::Tools::GetTkID();
  args.showLoading = false;
  return args;
}

// In one step of the main thread, or the play-time counter would write the old record back.
CosRet AdoptDownloadedUserFile() {
  const std::string downloaded = CosConst::downlocalDir() + "/" + kUserFileName;
  const auto record = W_SDK::FileUtil::ReadFileByPathToByte(downloaded);
  W_SDK::FileUtil::DeleteFileByPath(downloaded);
  if (!record || !W_SDK::FileUtil::WriteFileToByte(UserData::FilePath(), *record)) {
    return {ObjectStorage::ClientError::kLocalFile, "The user record cannot be replaced"};
  }
  UserData::GetData(true);
  return {};
}

}  // namespace

void CosMgr::Init(CosProjectName project, const std::string& dataPath, CosRegionType region) {
  if (isInit) return;
  const CloudSettings& settings = CloudSettings::Get();
  const bool isHongKong = region == CosRegionType::EN;
  const CloudSettings::Place& place = isHongKong ? settings.project0HongKong
                                      : project == CosProjectName::Project0 ? settings.project0
                                                                            : settings.standard;
  cosArgsConfig = CosArgsConfig{
      .region = isHongKong ? CloudSettings::kHongKongRegion : CloudSettings::kDefaultRegion,
      .bucket = place.bucket,
      .url = place.keyUrl,
      .projectName = settings.ProjectName(static_cast<size_t>(project)),
      .dataPath = dataPath};
  cosXmlConfig = {.region = cosArgsConfig->region,
                  .endpoint = settings.storageUrl,
                  .timeoutSeconds = settings.storageTimeoutSeconds,
                  .isDebugLog = true};
  isInit = true;
}

bool CosMgr::CheckInit() const {
  if (!isInit) Debug::Info("Cos 还未 初始化!");
  return isInit;
}

template <class Ret>
void CosMgr::BeginDataOperation(void (*transfer)(CosArgs, std::function<void(const Ret&)>),
                                CosArgs::Type type, const std::string& unionID,
                                std::function<void(const Ret&)> action) {
  if (!CheckInit()) return;
  CosArgs args(*cosArgsConfig, type);
  args.unionID = unionID;
  AddTimerHideLoading();
  transfer(std::move(args), [this, action](const Ret& result) {
    RemoveHideLoading();
    if (action) action(result);
  });
}

void CosMgr::HeadData(const std::string& unionID, CosHeadRet::Callback headAction) {
  BeginDataOperation(CosHeadData::Head, CosArgs::Type::Data, unionID, headAction);
}

void CosMgr::GetData(const std::string& unionID, CosRet::Callback getAction) {
  BeginDataOperation(CosGetData::GetData, CosArgs::Type::Data, unionID, getAction);
}

void CosMgr::PutData(const std::string& unionID, CosRet::Callback putAction) {
  BeginDataOperation(CosPutData::PutObject, CosArgs::Type::Data, unionID, putAction);
}

void CosMgr::PutLogData(const std::string& unionID, CosRet::Callback putAction) {
  BeginDataOperation(CosPutData::PutObject, CosArgs::Type::CrashLog, unionID, putAction);
}

void CosMgr::PutUser() {
  if (!CheckInit()) return;
  CosArgs args = ForUserFile({});
  args.updateFilePath = UserData::FilePath();
  CosPutData::PutObject(args, nullptr);
}

void CosMgr::GetUser(CosRet::Callback getAction) {
  if (!CheckInit()) return;
  CosArgs args = ForUserFile({});
  Debug::Info("====TkID:{}", args.unionID);
  args.savedFileName = kUserFileName;
  CosGetData::GetData(args, [getAction](const CosRet& download) {
    const CosRet result = download.IsSuc() ? AdoptDownloadedUserFile() : download;
    if (getAction) getAction(result);
  });
}

void CosMgr::HeadUser(CosHeadRet::Callback headAction) {
  if (CheckInit()) {
    CosHeadData::Head(ForUserFile({*cosArgsConfig, CosArgs::Type::User}), headAction);
  } else if (headAction) {
    headAction(CosHeadRet(-1, -1));
  }
}

ObjectStorage::Client& CosMgr::GetCosXml(const CosArgs& args) {
  CosMgr& manager = *Instance();
  if (!manager.cosXml_) {
    auto* package = Services::Find<ObjectStorage::Package>();
    if (!package) throw std::logic_error("the device has no object storage");
    manager.provider_ = std::make_shared<ObjectStorage::Credentials>();
    manager.cosXml_ = package->MakeClient(manager.cosXmlConfig, manager.provider_);
  }
  *manager.provider_ = {args.secretid, args.secretkey, args.token, args.start_time,
                        args.expire_time};
  return *manager.cosXml_;
}

void CosMgr::AddTimerHideLoading() {
  TimeMgr::Instance()->AddTask(kLongestLoadingSeconds, false, {this, &CosMgr::RemoveHideLoading});
}

void CosMgr::RemoveHideLoading() {
  CosTips::Instance()->HideLoading();
  TimeMgr::Instance()->RemoveTask({this, &CosMgr::RemoveHideLoading});
}
