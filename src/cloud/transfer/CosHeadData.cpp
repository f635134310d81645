#include "cloud/transfer/CosHeadData.h"

#include "cloud/report/CosTips.h"
#include "cloud/transfer/CosTransfer.h"
#include "core/log/Log.h"

using namespace CosTransfer;
using namespace ObjectStorage;

namespace CosHeadData {
namespace {

constexpr Wording kWording{.successTag = "Async HeadObject OK",
                           .successLine = nullptr,
                           .unsuccessfulLine = "查询数据失败",
                           .errorTag = "Head",
                           .errorLevel = LogLevel::Error};

CosHeadRet HeadResultOf(const Outcome& outcome) {
  if (const auto* error = std::get_if<ClientError>(&outcome)) {
    return {0, error->errorCode, error->message};
  }
  if (const auto* error = std::get_if<ServerError>(&outcome)) {
    return {error->statusCode, 0, error->message};
  }
  const Result& result = std::get<Result>(outcome);
  return result.IsSuccessful() ? CosHeadRet() : CosHeadRet(result.httpCode, 0);
}

void Finish(const CosHeadRet::Callback& headAction, const Outcome& outcome) {
  const CosHeadRet result = HeadResultOf(outcome);
  if (result.Type() == CosHeadRet::HeadRetType::NoData) {
    Debug::Info("未查询到数据");
    return Deliver(headAction, result);
  }
  Deliver(headAction, result, "CosHead", LogOutcome(kWording, outcome));
}

}  // namespace

void Head(CosArgs args, CosHeadRet::Callback headAction) {
  WithClient(
      std::move(args), "",
      [=](auto& client, const CosArgs& completed) { Head_Editor(client, completed, headAction); },
      [=] { Deliver(headAction, CosHeadRet(0, -1)); });
}

void Head_Editor(Client& client, const CosArgs& args, CosHeadRet::Callback headAction) {
  CosTips::Instance()->ShowLoading("3", args.showLoading);
  Log::i("开始查询数据");
  client.HeadObject(args.bucket, args.cosPath, {.onEnd = std::bind_front(Finish, headAction)});
}

}  // namespace CosHeadData
