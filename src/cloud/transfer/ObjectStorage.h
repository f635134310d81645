#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

// What the cloud save needs of an object store. The device implements it.
namespace ObjectStorage {

struct Config {
  std::string region;
  // The store's address, in which "{bucket}" and "{region}" are filled in. It is HTTPS, or plain
  // HTTP to loopback.
  std::string endpoint;
  int timeoutSeconds = 0;   // For a whole request.
  bool isDebugLog = false;  // Names each request, never its credentials.
};

// Temporary keys. Their owner renews them in place, and each request signs with those it finds.
struct Credentials {
  std::string secretId;
  std::string secretKey;
  std::string token;
  int64_t startTime = 0;  // Unix seconds.
  int64_t expireTime = 0;
};

// The store answered, and not with an error. That may still be no success, as with a redirect.
struct Result {
  int httpCode = 0;
  std::string httpMessage;
  std::string info;  // For the log.

  bool IsSuccessful() const { return httpCode >= 200 && httpCode <= 299; }
};

// No whole answer came, or this side could not do its part.
struct ClientError {
  enum Code { kInvalidRequest = 1, kNetwork = 2, kLocalFile = 3 };

  Code errorCode = kInvalidRequest;
  std::string message;
};

// The store answered with a status from 400 up.
struct ServerError {
  int statusCode = 0;
  std::string errorCode;
  std::string message;
};

using Outcome = std::variant<Result, ClientError, ServerError>;

// Both may be called on any thread, and `onEnd` exactly once unless the engine stops first.
struct Callbacks {
  std::function<void(int64_t doneBytes, int64_t totalBytes)> onProgress;  // May be empty.
  std::function<void(const Outcome&)> onEnd;
};

// Requests start on the main thread and return at once.
class Client {
 public:
  virtual ~Client() = default;

  // Replaces the local file only with the complete object.
  virtual void GetObject(const std::string& bucket, const std::string& key,
                         const std::string& localDir, const std::string& localFileName,
                         Callbacks callbacks) = 0;
  virtual void PutObject(const std::string& bucket, const std::string& key, std::string bytes,
                         Callbacks callbacks) = 0;
  virtual void HeadObject(const std::string& bucket, const std::string& key,
                          Callbacks callbacks) = 0;
};

// The service that the device provides.
class Package {
 public:
  virtual ~Package() = default;

  virtual std::unique_ptr<Client> MakeClient(const Config& config,
                                             std::shared_ptr<const Credentials> provider) = 0;
};

}  // namespace ObjectStorage
