#pragma once

#include <string>

#include "engine/net/WebRequest.h"

namespace Wendrel::Core {

// What came of a request. The pointers are good only while the callback runs.
struct HttpRet {
  int code = 0;     // The HTTP status; 0 when no reply arrived.
  std::string msg;  // Why it failed.
  std::string url;
  const std::string* downloadHandler = nullptr;  // The body. Null after a failure and for HEAD.
  const WebRequest* webRequest = nullptr;

  // A reply that broke off is no success, whatever its status was.
  bool isOk() const { return code >= 200 && code <= 299 && msg.empty(); }
  std::string text() const { return downloadHandler ? *downloadHandler : ""; }
};

}  // namespace Wendrel::Core
