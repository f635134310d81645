/*
 * Implements the object storage interface on top of WebRequest, together with the package that
 * makes such clients. The operations differ in HTTP method, body and download path, and share the
 * rest. They return nothing: success and failure both arrive through the callbacks' onEnd.
 */
#pragma once

#include "cloud/transfer/ObjectStorage.h"
#include "engine/net/WebRequest.h"

namespace device {

// Object storage over the S3 protocol: signed requests that carry the temporary token.
class S3Client : public ObjectStorage::Client {
 public:
  S3Client(ObjectStorage::Config config, std::shared_ptr<const ObjectStorage::Credentials> provider)
      : config_(std::move(config)), provider_(std::move(provider)) {}

  // On success onEnd waits until the file is written, and it then comes from a worker thread.
  void GetObject(const std::string& bucket, const std::string& key, const std::string& localDir,
                 const std::string& localFileName, ObjectStorage::Callbacks callbacks) override;
  void PutObject(const std::string& bucket, const std::string& key, std::string bytes,
                 ObjectStorage::Callbacks callbacks) override;
  // Downloads no object; the outcome tells whether the store answered for that key.
  void HeadObject(const std::string& bucket, const std::string& key,
                  ObjectStorage::Callbacks callbacks) override;

 private:
  // An empty body is hashed and signed like one with content.
  WebRequest::Options Signed(const char* method, const std::string& bucket, const std::string& key,
                             std::string body = "") const;
  void Send(WebRequest::Options options, std::string downloadPath,
            ObjectStorage::Callbacks callbacks) const;

  ObjectStorage::Config config_;
  // Read at each request, so it must not be null.
  std::shared_ptr<const ObjectStorage::Credentials> provider_;
};

class S3Package : public ObjectStorage::Package {
 public:
  // The client copies the config but shares the credentials with whoever else holds them.
  std::unique_ptr<ObjectStorage::Client> MakeClient(
      const ObjectStorage::Config& config,
      std::shared_ptr<const ObjectStorage::Credentials> provider) override {
    return std::make_unique<S3Client>(config, std::move(provider));
  }
};

}  // namespace device
