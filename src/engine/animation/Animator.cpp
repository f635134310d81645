/*
 * Advances the time of one clip each frame and has its tracks show their values for it. Play
 * undoes the previous clip through Stop, then lets each track note its value at rest, which a
 * later Stop puts back. Showing a value can run scripts that call Play or Stop midway, so changes_
 * is compared before and after to notice that.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

void ReadField(const FieldSource& source, Animator::ClipName& field) {
  ReadField(source, field.text);
  if (!field.among.contains(field.text)) source.Fail("the name of one of the clips");
}

void Animator::Play(const std::string& name) {
  const auto clip = clips.find(name);
  if (clip == clips.end()) {
    throw std::invalid_argument(fmt::format("'{}' has no clip '{}'", Name(), name));
  }
  chosenWhileOff_ = true;  // Stop may show the node again.
  Stop();
  // A clip chosen while the animator is off is remembered, so OnEnable does not replace it with
  // the default.
  chosenWhileOff_ = !IsActiveAndEnabled();
  // Taken from the map, because name may refer to currentName_ itself, which Stop has just
  // emptied.
  currentName_ = clip->first;
  current_ = &clip->second;
  // A delay of 0.5 starts the time at -0.5, and Update holds the first pose until it reaches zero.
  time_ = -current_->delay;
  playing_ = true;
  for (Track& track : current_->tracks) track.Begin();
  Show(0);
}

// A single clip wins whatever play says.
void Animator::PlayDefault() { Play(clips.size() == 1 ? clips.begin()->first : play.text); }

void Animator::SkipToEnd() {
  if (!playing_) return;
  time_ = current_->Lap();
  Show(time_);
}

void Animator::Stop() {
  ++changes_;
  playing_ = false;
  currentName_.clear();
  // current_ is emptied before the tracks are restored, so a script that calls Stop meanwhile does
  // not restore them twice.
  if (AnimationClip* clip = std::exchange(current_, nullptr)) {
    for (Track& track : clip->tracks) track.ShowRest();
  }
}

bool Animator::ShowFirstPose() {
  if (playing_ || play.text.empty()) return false;
  for (Track& track : clips.at(play.text).tracks) {
    if (track.IsOffset()) continue;
    track.Begin();
    track.ShowAt(0);
  }
  return true;
}

void Animator::ShowRestPose() {
  for (Track& track : clips.at(play.text).tracks) {
    if (!track.IsOffset()) track.ShowRest();
  }
}

void Animator::OnEnable() {
  if (!std::exchange(chosenWhileOff_, false) && !play.text.empty()) Play(play.text);
}

void Animator::Update() {
  if (!playing_) return;
  time_ += speed * (unscaled ? Time::UnscaledDelta() : Time::Delta());
  const AnimationClip& clip = *current_;
  const float lap = clip.Lap();
  if (time_ + kSlackSeconds < lap) return Show(std::max(time_, 0.0));

  // Set before Show, so that a Play or Stop made by a script there is not overwritten.
  playing_ = clip.loop;
  // The excess carries into the next lap: with a lap of 2, a time of 2.3 becomes about 0.3. A lap
  // of zero skips fmod, which has no result for it.
  time_ = clip.loop && lap > 0
              ? std::max(std::fmod(time_ + kSlackSeconds, lap) - kSlackSeconds, 0.0)
              : lap;
  const unsigned before = changes_;
  Show(time_);
  // If a script changed the clip during Show, the old clip's end is not announced.
  if (changes_ == before) clip.onEnd.Invoke();
}

// Showing or hiding a node calls scripts, and they may change the clip.
void Animator::Show(float timeInLap) {
  // Folds the way back of a yoyo: with a length of 1, 1.5 shows the pose at 0.5.
  const float time = std::min(timeInLap, 2 * current_->length - timeInLap);
  const unsigned before = changes_;
  for (Track& track : current_->tracks) {
    if (changes_ == before) track.ShowAt(time);
  }
}

REGISTER_COMPONENT(Animator);
