#include "engine/draw/raster/RasterAhead.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

namespace {

// More would take processors from the frames, which come first.
constexpr unsigned kMostWorkers = 3;

}  // namespace

bool RasterAhead::Inbox::Has(const Artwork::Key& key) const {
  const std::lock_guard lock(lock_);
  return asked_.contains(key);
}

std::vector<std::pair<Artwork, Raster>> RasterAhead::Inbox::TakeDone() {
  const std::lock_guard lock(lock_);
  for (const auto& [art, raster] : done_) asked_.erase(art.CacheKey());
  return std::exchange(done_, {});
}

void RasterAhead::Inbox::Forget(const Artwork::Key& key) {
  const std::lock_guard lock(lock_);
  asked_.erase(key);
}

void RasterAhead::Ask(const Artwork& art, const std::shared_ptr<Inbox>& inbox) {
  if (art.bitmap) return;
  {
    const std::lock_guard lock(inbox->lock_);
    if (!inbox->asked_.insert(art.CacheKey()).second) return;
  }
  // The pixels are found on this thread, as the heap's would be for a raster drawn here.
  Job job{art, Raster(art.width, art.height), inbox};
  const std::lock_guard lock(lock_);
  queue_.push_back(std::move(job));
  if (workers_.empty()) {
    // The workers would otherwise keep heaps of their own for the drawing library's passing needs.
    mallopt(M_ARENA_MAX, 1);
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostWorkers);
    for (unsigned i = 0; i < count; ++i) {
      workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
  }
  wake_.notify_one();
}

void RasterAhead::Stop() {
  std::deque<Job> dropped;
  {
    const std::lock_guard lock(lock_);
    dropped.swap(queue_);
  }
  // So that a painter that goes on may ask for them again.
  for (const Job& job : dropped) {
    if (const std::shared_ptr<Inbox> inbox = job.inbox.lock()) inbox->Forget(job.art.CacheKey());
  }
  // Each worker is told to stop, and waited for, as it goes.
  workers_.clear();
}

void RasterAhead::Finish() {
  std::unique_lock lock(lock_);
  idle_.wait(lock, [&] { return queue_.empty() && drawing_ == 0; });
}

void RasterAhead::Work(const std::stop_token& stop) {
  std::unique_lock lock(lock_);
  while (wake_.wait(lock, stop, [&] { return !queue_.empty(); })) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    ++drawing_;
    lock.unlock();
    bool drawn = true;
    try {
      job.art.DrawOnto(job.raster);
    } catch (...) {
      drawn = false;  // The painter draws it itself then, and reports what went wrong.
    }
    if (const std::shared_ptr<Inbox> inbox = job.inbox.lock()) {
      if (!drawn) {
        inbox->Forget(job.art.CacheKey());
      } else {
        const std::lock_guard done(inbox->lock_);
        inbox->done_.emplace_back(std::move(job.art), std::move(job.raster));
      }
    }
    lock.lock();
    if (--drawing_ == 0 && queue_.empty()) idle_.notify_all();
  }
}
