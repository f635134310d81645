#include "cloud/exchange/CosToken.h"

#include "cloud/CloudSettings.h"
#include "cloud/CosConst.h"
#include "cloud/ReadSecretJson.h"
#include "cloud/exchange/CosTime.h"
#include "cloud/report/CosAnalytics.h"
#include "cloud/report/CosTips.h"
#include "core/log/Log.h"
#include "sdk/time/TimeTools.h"

using Wendrel::Core::HttpClient;
using Wendrel::Core::HttpRet;

namespace CosToken {
namespace {

std::nullopt_t Failure(const std::string& reason) {
  LogMsg("换取临时密钥失败! error:" + reason);
  return std::nullopt;
}

void NameObject(CosArgs& args) {
  const std::string folder = args.GetAccessPath();
  switch (args.type) {
    case CosArgs::Type::Data:
      args.cosPath = folder + "/clouddata.zip";
      args.updateFilePath = CosConst::SaveArchive();
      break;
    case CosArgs::Type::CrashLog:
      args.cosPath = folder + "/logdata" + W_SDK::Tools::GetStringTime("yyyyMMddHHmmss") + ".zip";
      args.updateFilePath = CosConst::LogArchive();
      break;
    case CosArgs::Type::User:
      args.cosPath = folder + "/" + args.unionID + ".txt";
      break;
  }
}

std::optional<CosArgs> Completed(CosArgs args, const HttpRet& reply) {
  if (!reply.isOk()) {
    Log::w("CosToken", "tmpkey fail");
    CosAnalytics::CosExc("CosPostToken", reply.msg);
    return Failure(reply.msg);
  }
  const auto keys = ReadSecretJson<CosArgs>(reply.text());
  if (!keys) return Failure("the reply cannot be read");
  if (keys->err_code > 0) return Failure(std::to_string(keys->err_code));
  if (keys->secretid.empty() || keys->secretkey.empty() || keys->token.empty()) {
    return Failure("the reply holds no credentials");
  }
  args.secretid = keys->secretid;
  args.secretkey = keys->secretkey;
  args.token = keys->token;
  args.expire_time = keys->expire_time;
  args.start_time = keys->start_time;
  args.otherStr = reply.text();
  NameObject(args);
  LogMsg("换取临时密钥成功!");
  return args;
}

}  // namespace

void GetToken(CosArgs args, const std::string& cosBytesType, Callback onAction) {
  CosTips::Instance()->ShowLoading("1", args.showLoading);
  LogMsg("开始获取服务器时间");
  if (args.type == CosArgs::Type::User && W_SDK::Tools::IsGetServerTime()) {
    return PostMsg(W_SDK::Tools::GetServerTime(), args, cosBytesType, onAction);
  }
  std::make_shared<CosTime>()->GetTime(args.region, [=](int time) {
    if (time > 0) return PostMsg(time, args, cosBytesType, onAction);
    LogMsg("服务器时间获取失败!");
    onAction(std::nullopt);
  });
}

void PostMsg(int serverTime, CosArgs args, const std::string& cosBytesType, Callback onAction) {
  if (args.GetAccessPath().empty()) return onAction(std::nullopt);
  const std::string url = args.url.empty() ? CloudSettings::Get().standard.keyUrl : args.url;
  if (!IsConfidentialUrl(url)) return onAction(Failure("the key service needs an HTTPS address"));
  std::string body;
  try {
    body = cosBytesType == "put" ? args.PutCosBytes(serverTime) : args.GetCosBytes(serverTime);
  } catch (const std::exception& error) {
    return onAction(Failure(error.what()));
  }
  CosTips::Instance()->ShowLoading("2", args.showLoading);
  LogMsg("开始换取临时密钥");
  HttpClient::Post(url, body, [=](const HttpRet& reply) { onAction(Completed(args, reply)); });
}

void LogMsg(const std::string& msg) { Debug::Write(LogLevel::Info, msg); }

}  // namespace CosToken
