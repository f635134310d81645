#pragma once

#include "engine/animation/AnimationClip.h"

// Plays named clips of keyframes on its node and those around it, one clip at a time.
class Animator : public Component {
 public:
  // From its start, after undoing what the last clip did. An unknown name throws.
  void Play(const std::string& name);
  // Plays the scene's `play` clip, or else the only one.
  void PlayDefault();
  // Shows the end of the playing clip's lap, which then ends in the next update.
  void SkipToEnd();
  // Puts everything back as it was before the clip.
  void Stop();
  // For a tree that has not woken: shows the first pose of the clip that waking plays, and then
  // puts back what that changed. Offsets are left alone, since they only move nodes. False when
  // waking plays nothing, or the clip is chosen already and showing.
  bool ShowFirstPose();
  void ShowRestPose();
  // False once a clip has ended, though its last pose is held.
  bool IsPlaying() const { return playing_; }
  // The clip that is playing or has ended; empty after Stop.
  const std::string& CurrentClip() const { return currentName_; }
  // The seconds that one lap of the clip takes. An unknown name throws.
  float LengthOf(const std::string& name) const { return clips.at(name).Lap(); }

  void OnEnable() override;
  void Update() override;

  float speed = 1;
  bool unscaled = false;  // True: runs in real time.

 private:
  using Clips = std::map<std::string, AnimationClip>;
  // The name of one of `among`, checked when the scene is loaded.
  struct ClipName {
    const Clips& among;
    std::string text;
  };
  friend void ReadField(const FieldSource& source, ClipName& field);

  void Show(float timeInLap);

  Clips clips;
  ClipName play{clips};  // Starts whenever the animator is enabled.

  AnimationClip* current_ = nullptr;
  std::string currentName_;
  double time_ = 0;  // In the present lap; negative during the delay.
  bool playing_ = false;
  bool chosenWhileOff_ = false;  // Then `play` does not take over.
  unsigned changes_ = 0;         // Tells a callback's Play or Stop to whoever called back.

  SCENE_FIELDS(clips, play, speed, unscaled);
  SCENE_METHODS(Play, PlayDefault, Stop);
};
