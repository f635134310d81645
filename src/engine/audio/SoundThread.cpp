#include "engine/audio/SoundThread.h"

#include <algorithm>

#include "engine/audio/Speaker.h"

namespace {

bool SoundAlike(const Voice& a, const Voice& b) {
  return a.id == b.id && a.gain == b.gain && a.pitch == b.pitch && a.loop == b.loop;
}

}  // namespace

void SoundThread::Play(std::vector<Voice> voices) {
  const std::lock_guard lock(mutex_);
  changed_ = changed_ || !std::ranges::equal(voices, voices_, SoundAlike);
  voices_ = std::move(voices);
  if (changed_) wake_.notify_one();
}

void SoundThread::Run(std::stop_token stop) {
  Speaker speaker;
  if (!speaker.IsOpen()) return;
  while (true) {
    std::unique_lock lock(mutex_);
    if (!wake_.wait(lock, stop, [this] { return changed_; })) return;
    changed_ = false;
    const std::vector<Voice> voices = voices_;
    lock.unlock();
    speaker.Play(voices);
  }
}
