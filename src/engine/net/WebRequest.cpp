/*
 * Runs each request on a worker thread and lets the main thread poll for its outcome. Handle and
 * worker share a Transfer: the worker fills in the reply and then sets `isDone`, after which the
 * handle may read it. Workers are kept in a list of their own, and finished ones are cleared out
 * when the next one starts.
 */
#include "engine/net/WebRequest.h"

#include <list>
#include <stdexcept>
#include <thread>

#include "engine/base/RunState.h"
#include "engine/host/Host.h"
#include "engine/net/CurlTransfer.h"

struct WebRequest::Transfer {
  std::stop_source stop;
  TransferProgress progress;
  Reply reply;  // The worker's until `isDone`.
  std::atomic<bool> isDone = false;
};

namespace {

// The threads belong to the run rather than to the handles, so that dropping a handle never waits.
struct Worker {
  // The transfer watches this stop source, not the jthread's own. Without the request, joining the
  // thread would wait for the whole exchange. The thread is declared last, so it is joined before
  // `transfer` is released.
  ~Worker() { transfer->stop.request_stop(); }

  std::shared_ptr<WebRequest::Transfer> transfer;
  std::jthread thread;
};

void StartWorker(const std::shared_ptr<WebRequest::Transfer>& transfer,
                 WebRequest::Options options) {
  auto& workers = RunState<std::list<Worker>>();
  workers.remove_if([](const Worker& worker) { return worker.transfer->isDone.load(); });
  Worker& worker = workers.emplace_back();
  worker.transfer = transfer;
  worker.thread = std::jthread([transfer, options = std::move(options)] {
    transfer->reply = PerformTransfer(options, transfer->progress, transfer->stop.get_token());
    // Must come after the reply is stored, since it is what makes the reply visible to the main
    // thread.
    transfer->isDone = true;
  });
}

}  // namespace

WebRequest::WebRequest(Options options) {
  const auto transfer = std::make_shared<Transfer>();
  // The handle's pointer has its own count. When the last handle goes, its deleter only asks for a
  // stop, while the worker's pointer keeps the Transfer alive.
  transfer_ = {transfer.get(), [transfer](const Transfer*) { transfer->stop.request_stop(); }};
  if (Host::Current().IsNetworkReachable()) {
    StartWorker(transfer, std::move(options));
  } else {
    transfer->reply.error = "The network is not reachable";
    transfer->isDone = true;
  }
}

bool WebRequest::IsDone() const { return transfer_->isDone; }

const WebRequest::Reply& WebRequest::Result() const {
  if (!IsDone()) throw std::logic_error("asked for the result of a request that is under way");
  return transfer_->reply;
}

float WebRequest::UploadProgress() const { return transfer_->progress.upload; }
float WebRequest::DownloadProgress() const { return transfer_->progress.download; }
int64_t WebRequest::DownloadBytes() const { return transfer_->progress.downloadBytes; }
