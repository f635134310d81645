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
  {
    const std::lock_guard lock(lock_);
    asked_.erase(key);
  }
  delivered_.notify_all();
}

void RasterAhead::Ask(const Artwork& art, const std::shared_ptr<Inbox>& inbox) {
  if (art.bitmap) return;
  {
    const std::lock_guard lock(inbox->lock_);
    if (!inbox->asked_.insert(art.CacheKey()).second) return;
  }
  // Pixels from the heap are found on this thread, to whose heap they return, as they would be for
  // a raster drawn here. Those kept apart from it are found by the worker: clearing the megabytes
  // of a backdrop took the frame that asked for it several milliseconds.
  Job job{art, std::nullopt, inbox};
  if (art.Bytes() < PixelPages::kLeastKeptApart) job.raster.emplace(art.width, art.height);
  const std::lock_guard lock(lock_);
  if (art.passing) {
    // Of a picture or text that is changing size, only the latest size is worth drawing: a worker
    // still busy with an older one would keep the frame that wants its final size waiting.
    std::erase_if(queue_, [&](const Job& old) {
      if (!old.art.passing || std::get<0>(old.art.CacheKey()) != std::get<0>(art.CacheKey()))
        return false;
      if (const std::shared_ptr<Inbox> owner = old.inbox.lock()) owner->Forget(old.art.CacheKey());
      return true;
    });
  }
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

std::optional<Raster> RasterAhead::Claim(const Artwork::Key& key, Inbox& inbox) {
  {
    const std::lock_guard lock(lock_);
    const auto queued = Queued(key, inbox);
    if (queued != queue_.end()) {
      queue_.erase(queued);
      inbox.Forget(key);
      return std::nullopt;
    }
  }
  const auto isDone = [&](const auto& done) { return done.first.CacheKey() == key; };
  std::unique_lock lock(inbox.lock_);
  inbox.delivered_.wait(lock, [&] {
    return !inbox.asked_.contains(key) || std::ranges::any_of(inbox.done_, isDone);
  });
  const auto done = std::ranges::find_if(inbox.done_, isDone);
  if (done == inbox.done_.end()) return std::nullopt;
  Raster raster = std::move(done->second);
  inbox.done_.erase(done);
  inbox.asked_.erase(key);
  return raster;
}

void RasterAhead::Hurry(const Artwork::Key& key, const Inbox& inbox) {
  const std::lock_guard lock(lock_);
  const auto queued = Queued(key, inbox);
  if (queued != queue_.end()) std::rotate(queue_.begin(), queued, queued + 1);
}

std::deque<RasterAhead::Job>::iterator RasterAhead::Queued(const Artwork::Key& key,
                                                           const Inbox& inbox) {
  return std::ranges::find_if(queue_, [&](const Job& job) {
    return job.inbox.lock().get() == &inbox && job.art.CacheKey() == key;
  });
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

void RasterAhead::FinishWithin(std::chrono::microseconds most) {
  std::unique_lock lock(lock_);
  idle_.wait_for(lock, most, [&] { return queue_.empty() && drawing_ == 0; });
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
      if (!job.raster) job.raster.emplace(job.art.width, job.art.height);
      job.art.DrawOnto(*job.raster);
    } catch (...) {
      drawn = false;  // The painter draws it itself then, and reports what went wrong.
    }
    if (const std::shared_ptr<Inbox> inbox = job.inbox.lock()) {
      if (!drawn) {
        inbox->Forget(job.art.CacheKey());
      } else {
        {
          const std::lock_guard done(inbox->lock_);
          inbox->done_.emplace_back(std::move(job.art), std::move(*job.raster));
        }
        inbox->delivered_.notify_all();
      }
    }
    lock.lock();
    if (--drawing_ == 0 && queue_.empty()) idle_.notify_all();
  }
}
