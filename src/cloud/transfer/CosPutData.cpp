#include "cloud/transfer/CosPutData.h"

#include <filesystem>

#include "cloud/transfer/CosTransfer.h"
#include "core/files/FileUtil.h"
#include "core/log/Log.h"
#include "core/user/UserData.h"
#include "sdk/identity/Identity.h"

using namespace CosTransfer;

namespace CosPutData {
namespace {

constexpr char kNoFile[] = "CosPutData Data is NULL";
constexpr Wording kWording{.successTag = "Async PutObject OK",
                           .successLine = "上传数据成功",
                           .unsuccessfulLine = "上传数据失败!",
                           .errorTag = "CosPutData",
                           .errorLevel = LogLevel::Error};

void Finish(const CosRet::Callback& putAction, const ObjectStorage::Outcome& outcome) {
  const std::string error = LogOutcome(kWording, outcome);
  const auto* result = std::get_if<ObjectStorage::Result>(&outcome);
  if (result && !result->IsSuccessful()) return Deliver(putAction, CosHeadRet(result->httpCode, 0));
  Deliver(putAction, ResultOf(outcome), "CosPut", error);
}

}  // namespace

void PutObject(CosArgs args, CosRet::Callback putAction) {
  std::error_code ignored;
  if (args.type == CosArgs::Type::User && !std::filesystem::exists(args.updateFilePath, ignored)) {
    Wendrel::Core::UserData::GetData().SetTkId(W_SDK::Tools::GetTkID());  // Writes the file.
  }
  WithClient(
      std::move(args), "put",
      [=](auto& client, const CosArgs& completed) { PutObject_Xml(client, completed, putAction); },
      [=] { Deliver(putAction, NoCredentials()); });
}

void PutObject_Xml(ObjectStorage::Client& client, const CosArgs& args, CosRet::Callback putAction) {
  auto bytes = W_SDK::FileUtil::ReadFileByPathToByte(args.updateFilePath);
  if (!bytes) {
    Log::e(kNoFile);
    return Deliver(putAction, CosRet(-1, kNoFile));
  }
  Log::i("开始上传数据:" + args.bucket + "," + args.cosPath + "," + args.updateFilePath);
  client.PutObject(
      args.bucket, args.cosPath, std::move(*bytes),
      {std::bind_front(LogProgress, "CosPutData"), std::bind_front(Finish, putAction)});
}

}  // namespace CosPutData
