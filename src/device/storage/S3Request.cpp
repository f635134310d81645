/*
 * Runs one request from a scene node. Begin creates the node, Update polls the request each frame
 * and reports progress, and Finish turns the reply into an Outcome. A successful download is
 * written to disk on a worker thread before onEnd is called; other outcomes are delivered from
 * Update. Error text sent by the store has the credentials blanked out first.
 */
#include "device/storage/S3Request.h"

#include <fmt/core.h>

#include <cmath>
#include <pugixml.hpp>

#include "core/schedule/Loom.h"
#include "device/storage/ReplaceAll.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"

using namespace ObjectStorage;

namespace device {
namespace {

constexpr int kOk = 200;
constexpr int kFirstErrorStatus = 400;

// A store may quote the request in its complaint, which then goes to the log and to analytics.
std::string WithoutSecrets(std::string text, const Credentials& credentials) {
  // A credential that is not set is empty, and ReplaceAll leaves the text alone for it.
  for (const auto& secret : {credentials.token, credentials.secretKey, credentials.secretId}) {
    text = ReplaceAll(std::move(text), secret, "***");
  }
  return text;
}

ServerError ReadServerError(const WebRequest::Reply& reply, const Credentials& credentials) {
  pugi::xml_document document;
  // The parse result is not needed. When the body is empty or not XML, the lookups below find
  // nothing and the fallbacks apply: a bare 404 gives the code "404" and the request's own error
  // as its message.
  document.load_buffer(reply.body.data(), reply.body.size());
  const auto field = [&](const char* name, const std::string& fallback) {
    const pugi::xml_text text = document.child("Error").child(name).text();
    return WithoutSecrets(text.as_string(fallback.c_str()), credentials);
  };
  return {reply.status, field("Code", std::to_string(reply.status)), field("Message", reply.error)};
}

Outcome OutcomeOf(const WebRequest::Reply& reply, const Credentials& credentials) {
  // The status is tested first so that a refusal by the store keeps the store's code and message.
  // A failure without an error status counts as a network error.
  if (reply.status >= kFirstErrorStatus) return ReadServerError(reply, credentials);
  if (!reply.IsSuccess()) return ClientError{ClientError::kNetwork, reply.error};
  const std::string status = fmt::format("HTTP {}", reply.status);
  return Result{reply.status, status, fmt::format("{}, {} bytes", status, reply.body.size())};
}

// A body whose end is only the end of the connection may have been cut off unnoticed.
bool IsWholeObject(const WebRequest::Reply& reply) {
  // Other successes are refused too: a 206, for example, carries just a part of the object.
  return reply.status == kOk &&
         (reply.headers.contains("content-length") || reply.headers.contains("transfer-encoding"));
}

Outcome Store(const WebRequest::Reply& reply, const std::string& path, const Result& success) {
  // Checked before the file is touched, so a doubtful reply leaves an existing file as it was.
  if (!IsWholeObject(reply)) {
    return ClientError{ClientError::kNetwork, "The reply may not be the whole object"};
  }
  try {
    Files::Replace(path, reply.body);
    return success;
  } catch (const std::system_error& error) {
    return ClientError{ClientError::kLocalFile, error.what()};
  }
}

}  // namespace

void S3Request::Begin(Job job) {
  S3Request& watcher = *Node::Create("S3Request")->Add<S3Request>();
  // The request is built from job.options before the next line moves the job away.
  watcher.request_.emplace(job.options);
  watcher.job_ = std::move(job);
}

void S3Request::Update() {
  // Read before the progress is reported. If the request is done, the report below then sees its
  // final figures, and onEnd does not overtake them.
  const bool isDone = request_->IsDone();
  ReportProgress();
  if (!isDone) return;
  // Destroying comes first, so a callback that throws cannot leave a node that finishes again in
  // the next frame. The component stays usable for Finish because the engine frees destroyed nodes
  // late in the frame.
  node()->Destroy();
  Finish(request_->Result());
}

void S3Request::ReportProgress() {
  const bool isUpload = !job_.options.body.empty();
  // For an upload the total is the body's size: 1000 bytes at a fraction of 0.25 are reported as
  // 250 of 1000.
  const int64_t total = isUpload ? std::ssize(job_.options.body) : request_->DownloadBytes();
  const double fraction = isUpload ? request_->UploadProgress() : request_->DownloadProgress();
  const int64_t done = std::llround(fraction * total);
  // Reports only growth, so neither a zero nor a repeated figure reaches the callback.
  if (done <= reportedBytes_ || !job_.callbacks.onProgress) return;
  reportedBytes_ = done;
  job_.callbacks.onProgress(done, total);
}

void S3Request::Finish(const WebRequest::Reply& reply) {
  const Outcome outcome = OutcomeOf(reply, job_.credentials);
  const auto* result = std::get_if<Result>(&outcome);
  if (job_.downloadPath.empty() || !result || !result->IsSuccessful()) {
    return job_.callbacks.onEnd(outcome);
  }
  // Waiting for the disk would hold up the frame.
  W_SDK::Loom::RunAsync([reply, job = job_, success = *result] {
    // The captures are copies because the component is freed at the end of the frame while the
    // disk may still be busy. This onEnd runs on the worker.
    job.callbacks.onEnd(Store(reply, job.downloadPath, success));
  });
}

}  // namespace device
