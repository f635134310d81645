#include "cloud/transfer/CosGetData.h"

#include "cloud/CosConst.h"
#include "cloud/report/CosTips.h"
#include "cloud/transfer/CosTransfer.h"
#include "core/log/Log.h"

using namespace CosTransfer;

namespace CosGetData {
namespace {

constexpr Wording kWording{.successTag = "Async GetObject OK",
                           .successLine = "下载数据成功",
                           .unsuccessfulLine = "未发现有可下载数据",
                           .errorTag = "GetData",
                           .errorLevel = LogLevel::Info};

}  // namespace

void GetData(CosArgs args, CosRet::Callback getAction) {
  WithClient(
      std::move(args), "",
      [=](auto& client, const CosArgs& completed) { GetData_Xml(client, completed, getAction); },
      [=] { Deliver(getAction, NoCredentials()); });
}

void GetData_Xml(ObjectStorage::Client& client, const CosArgs& args, CosRet::Callback getAction) {
  CosTips::Instance()->ShowLoading("3", args.showLoading);
  const std::string folder = args.savePathDir.empty() ? CosConst::downlocalDir() : args.savePathDir;
  const std::string name =
      args.savedFileName.empty() ? CosConst::localFileName : args.savedFileName;
  Log::i("开始下载数据:" + args.bucket + "," + args.cosPath);
  Log::i(folder + "/" + name);
  const auto onEnd = [=](const ObjectStorage::Outcome& outcome) {
    Deliver(getAction, ResultOf(outcome), "CosGet", LogOutcome(kWording, outcome));
  };
  client.GetObject(args.bucket, args.cosPath, folder, name,
                   {std::bind_front(LogProgress, "CosGetData"), onEnd});
}

}  // namespace CosGetData
