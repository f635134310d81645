#pragma once

#include "cloud/transfer/ObjectStorage.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"

namespace device {

// Watches one request to the store, on a node of its own, and turns the reply into an outcome.
class S3Request : public Component {
 public:
  struct Job {
    WebRequest::Options options;
    std::string downloadPath;  // Where the reply's body goes; "" for nowhere.
    ObjectStorage::Credentials credentials;
    ObjectStorage::Callbacks callbacks;
  };

  static void Begin(Job job);

 private:
  void Update() override;
  void ReportProgress();
  void Finish(const WebRequest::Reply& reply);

  Job job_;
  std::optional<WebRequest> request_;
  int64_t reportedBytes_ = 0;
};

}  // namespace device
