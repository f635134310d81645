#pragma once

#include "cloud/CosArgs.h"
#include "cloud/CosRet.h"
#include "cloud/report/CosAnalytics.h"
#include "cloud/transfer/ObjectStorage.h"
#include "core/schedule/Loom.h"
#include "engine/base/Debug.h"

// What download, upload and head have in common.
namespace CosTransfer {

// How one of them speaks of its outcome.
struct Wording {
  const char* successTag;
  const char* successLine;  // May be null.
  const char* unsuccessfulLine;
  const char* errorTag;
  LogLevel errorLevel;
};

// Runs the credential exchange, then one of the two.
void WithClient(CosArgs args, const std::string& cosBytesType,
                std::function<void(ObjectStorage::Client&, const CosArgs&)> transfer,
                std::function<void()> onNoCredentials);

// Returns the text of an error, for analytics, and otherwise "".
std::string LogOutcome(const Wording& wording, const ObjectStorage::Outcome& outcome);
void LogProgress(const char* tag, int64_t doneBytes, int64_t totalBytes);

// The result of a download or an upload.
CosRet ResultOf(const ObjectStorage::Outcome& outcome);
inline CosRet NoCredentials() { return {-1, "GetToken fail"}; }

// From any thread: hands the result over on the main thread, after reporting an error's text.
template <class Callback, class Ret>
void Deliver(Callback action, Ret result, std::string analyticsKey = "", std::string error = "") {
  W_SDK::Loom::QueueOnMainThread([=] {
    CosAnalytics::CosExc(analyticsKey, error);
    if (action) action(result);
  });
}

}  // namespace CosTransfer
