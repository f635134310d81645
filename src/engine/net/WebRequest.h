#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using HttpHeaders = std::map<std::string, std::string>;

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeForUrl(std::string_view text);
// Whether secrets may travel to the address: it is HTTPS, or plain HTTP to this machine.
bool IsConfidentialUrl(const std::string& url);

// One HTTP or HTTPS request, carried out on a thread of its own. Certificates are verified and
// redirects followed. Nothing is sent while the network is unreachable. Dropping the handle aborts
// the request, without waiting.
//
//   WebRequest request({.url = url});
//   while (!request.IsDone()) co_await NextFrame();
//   if (request.Result().IsSuccess()) Use(request.Result().body);
class WebRequest {
 public:
  // Signature Version 4, as object stores ask for.
  struct Signing {
    std::string scope;  // "aws:amz:REGION:SERVICE"
    std::string keyId;
    std::string secretKey;
  };

  struct Options {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    double timeoutSeconds = 30;  // Real time for the whole exchange; 0 for no limit.
    size_t maxReplyBytes = 64 << 20;
    std::optional<Signing> signing;  // A signed request follows no redirect.
  };

  struct Reply {
    int status = 0;       // 0 when no reply arrived.
    std::string error;    // Why the transfer failed, or the status from 400 up. Otherwise empty.
    HttpHeaders headers;  // Their names in lower case.
    std::string body;

    bool IsSuccess() const { return error.empty(); }
  };

  // Sends it. Main thread only.
  explicit WebRequest(Options options);
  WebRequest(WebRequest&&) = default;
  WebRequest& operator=(WebRequest&&) = default;

  bool IsDone() const;
  // Throws until the request is done.
  const Reply& Result() const;
  // From 0 to 1; 0 while the size is unknown.
  float UploadProgress() const;
  float DownloadProgress() const;
  // Of the whole reply's body; 0 while it is unknown.
  int64_t DownloadBytes() const;

  struct Transfer;

 private:
  std::shared_ptr<const Transfer> transfer_;
};
