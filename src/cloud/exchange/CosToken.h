#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cloud/CosArgs.h"

// The exchange of our credential for temporary storage keys. Main thread only.
namespace CosToken {

// Called once: with the record, its keys, object key and upload file filled in, or with nothing.
using Callback = std::function<void(const std::optional<CosArgs>&)>;

// `cosBytesType` is "put" for an upload, and otherwise "".
void GetToken(CosArgs args, const std::string& cosBytesType, Callback onAction);
// The second half of GetToken, once the time is known.
void PostMsg(int serverTime, CosArgs args, const std::string& cosBytesType, Callback onAction);

void LogMsg(const std::string& msg);

}  // namespace CosToken
