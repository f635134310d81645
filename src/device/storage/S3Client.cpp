/*
 * Turns the three object operations into signed requests and hands each to an S3Request, which
 * runs it. Signed builds the address, headers and signing data; Send turns away addresses that are
 * not HTTPS and starts the rest. Credentials are read from the shared provider for each request
 * instead of being kept from construction.
 */
#include "device/storage/S3Client.h"

#include "core/crypto/Hashes.h"
#include "core/log/Log.h"
#include "device/storage/ReplaceAll.h"
#include "device/storage/S3Request.h"

using namespace ObjectStorage;

namespace device {
namespace {

std::string ObjectUrl(const Config& config, const std::string& bucket, const std::string& key) {
  const std::string regional = ReplaceAll(config.endpoint, "{region}", config.region);
  // Escaping also turns the slashes in the key into %2F, so they are put back: "dir/file" stays a
  // path of two parts.
  return ReplaceAll(regional, "{bucket}", bucket) + "/" + ReplaceAll(EscapeForUrl(key), "%2F", "/");
}

}  // namespace

void S3Client::GetObject(const std::string& bucket, const std::string& key,
                         const std::string& localDir, const std::string& localFileName,
                         Callbacks callbacks) {
  // A path that is not empty tells S3Request to write the reply's body to that file.
  Send(Signed("GET", bucket, key), localDir + "/" + localFileName, std::move(callbacks));
}

void S3Client::PutObject(const std::string& bucket, const std::string& key, std::string bytes,
                         Callbacks callbacks) {
  Send(Signed("PUT", bucket, key, std::move(bytes)), "", std::move(callbacks));
}

void S3Client::HeadObject(const std::string& bucket, const std::string& key, Callbacks callbacks) {
  Send(Signed("HEAD", bucket, key), "", std::move(callbacks));
}

WebRequest::Options S3Client::Signed(const char* method, const std::string& bucket,
                                     const std::string& key, std::string body) const {
  // Initializers run in the order written, so the hash is taken while body still holds its bytes.
  // Once .body has moved them out, the hash would no longer match what is sent.
  return {.url = ObjectUrl(config_, bucket, key),
          .method = method,
          .headers = {{"Content-Type", "application/octet-stream"},
                      {"x-amz-content-sha256", W_SDK::Tools::Sha256(body)},
                      {"x-amz-security-token", provider_->token}},
          .body = std::move(body),
          .timeoutSeconds = static_cast<double>(config_.timeoutSeconds),
          .signing = WebRequest::Signing{.scope = "aws:amz:" + config_.region + ":s3",
                                         .keyId = provider_->secretId,
                                         .secretKey = provider_->secretKey}};
}

void S3Client::Send(WebRequest::Options options, std::string downloadPath,
                    Callbacks callbacks) const {
  // Here onEnd runs before the operation has returned to its caller; for a request that was
  // started it comes in a later update or from a worker.
  if (!IsConfidentialUrl(options.url)) {
    return callbacks.onEnd(
        ClientError{ClientError::kInvalidRequest, "The store needs an HTTPS address"});
  }
  // The headers stay out of the log because they hold the token.
  if (config_.isDebugLog) Log::i("S3Client", options.method + " " + options.url);
  // The job gets its own copy of the credentials, so that it can blank out the values this request
  // used even if the provider's have changed by the time of the reply.
  S3Request::Begin({std::move(options), std::move(downloadPath), *provider_, std::move(callbacks)});
}

}  // namespace device
