#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/draw/raster/Artwork.h"

// Rasterises pictures and texts on worker threads before a painter needs them, so that no frame
// waits for them: a size that something changing is passing through, or one that it will come to
// rest at. What is asked ahead is wanted some frames later, and a few workers are enough to have
// a popup's pictures ready by the time it has grown into place.
class RasterAhead {
 public:
  // Where the rasters that one painter asked for arrive. It may go before they are done.
  class Inbox {
   public:
    // Whether the artwork is asked for, or done and not yet taken.
    bool Has(const Artwork::Key& key) const;
    // What is done since the last call, in the order it was asked for.
    std::vector<std::pair<Artwork, Raster>> TakeDone();

   private:
    friend class RasterAhead;

    void Forget(const Artwork::Key& key);

    mutable std::mutex lock_;
    std::condition_variable delivered_;  // Whenever something asked for is done or forgotten.
    std::set<Artwork::Key> asked_;
    std::vector<std::pair<Artwork, Raster>> done_;
  };

  RasterAhead() = default;
  RasterAhead(const RasterAhead&) = delete;
  RasterAhead& operator=(const RasterAhead&) = delete;
  ~RasterAhead() { Stop(); }

  // Queues a picture or text, unless the inbox has it already.
  void Ask(const Artwork& art, const std::shared_ptr<Inbox>& inbox);
  // For a painter that wants the artwork now: its raster, once the worker that is drawing it is
  // done, or else nothing, having taken it off the queue for the painter to draw it itself.
  std::optional<Raster> Claim(const Artwork::Key& key, Inbox& inbox);
  // Has the workers draw the artwork next, if it is still queued: a painter is standing in for it.
  void Hurry(const Artwork::Key& key, const Inbox& inbox);
  // Drops what is queued and waits for what is being drawn. The engine calls it before it ends the
  // run states that drawing uses; asking again starts the workers anew.
  void Stop();
  // Waits until all that is queued is drawn. For measures, whose time runs faster than a player's.
  void Finish();
  // The same, but for no longer than `most`: the rest of a frame's time on a real screen.
  void FinishWithin(std::chrono::microseconds most);

 private:
  struct Job {
    Artwork art;
    std::optional<Raster> raster;  // Found by the worker where there is none yet.
    std::weak_ptr<Inbox> inbox;
  };

  void Work(const std::stop_token& stop);
  // Where the inbox's job for the artwork is queued, or the queue's end. Under the lock.
  std::deque<Job>::iterator Queued(const Artwork::Key& key, const Inbox& inbox);

  std::mutex lock_;
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  std::deque<Job> queue_;
  int drawing_ = 0;  // Jobs taken from the queue and not yet done.
  std::vector<std::jthread> workers_;
};
