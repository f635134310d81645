#include "cloud/transfer/CosTransfer.h"

#include "cloud/CosMgr.h"
#include "cloud/exchange/CosToken.h"
#include "cloud/report/CosTips.h"
#include "core/log/Log.h"

using namespace ObjectStorage;

namespace CosTransfer {
namespace {

// At most two decimals, and no leading zero: "50", "12.5", ".25".
std::string ShortNumber(double value) {
  std::string text = fmt::format("{:.2f}", value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text.erase(0, text.find_first_not_of('0'));
}

std::string LogError(const Wording& wording, const char* side, const std::string& code,
                     const std::string& message) {
  const std::string tag = fmt::format("{} Error {}", wording.errorTag, side);
  const std::string text = fmt::format("code:{0}  msg:{1}", code, message);
  if (wording.errorLevel == LogLevel::Error) {
    Log::e(tag, text);
  } else {
    Log::i(tag, text);
  }
  return text;
}

// The code 0 would read as a success.
CosRet Failure(int code, const std::string& message) { return {code != 0 ? code : -1, message}; }

}  // namespace

void WithClient(CosArgs args, const std::string& cosBytesType,
                std::function<void(Client&, const CosArgs&)> transfer,
                std::function<void()> onNoCredentials) {
  CosToken::GetToken(std::move(args), cosBytesType, [=](const std::optional<CosArgs>& completed) {
    if (!completed) return onNoCredentials();
    Client& client = CosMgr::GetCosXml(*completed);
    CosTips::Instance()->ShowLoading("3", completed->showLoading);
    transfer(client, *completed);
  });
}

std::string LogOutcome(const Wording& wording, const Outcome& outcome) {
  if (const auto* error = std::get_if<ClientError>(&outcome)) {
    return LogError(wording, "clientEx", std::to_string(error->errorCode), error->message);
  }
  if (const auto* error = std::get_if<ServerError>(&outcome)) {
    return LogError(wording, "serverEx", error->errorCode, error->message);
  }
  if (const Result& result = std::get<Result>(outcome); result.IsSuccessful()) {
    Log::i(wording.successTag, result.info);
    if (wording.successLine) Log::i(wording.successLine);
  } else {
    Log::i(wording.unsuccessfulLine);
  }
  return "";
}

void LogProgress(const char* tag, int64_t doneBytes, int64_t totalBytes) {
  Log::i(tag, fmt::format("progress = {}%", ShortNumber(doneBytes * 100.0 / totalBytes)));
}

CosRet ResultOf(const Outcome& outcome) {
  if (const auto* error = std::get_if<ClientError>(&outcome)) {
    return Failure(error->errorCode, error->message);
  }
  if (const auto* error = std::get_if<ServerError>(&outcome)) {
    return Failure(error->statusCode, error->message);
  }
  const Result& result = std::get<Result>(outcome);
  return result.IsSuccessful() ? CosRet() : Failure(result.httpCode, result.httpMessage);
}

}  // namespace CosTransfer
