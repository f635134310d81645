#pragma once

#include <vector>

#include "engine/motion/Tween.h"

// What a Tween is a handle to. A plain tween has a `begin`; a sequence has parts.
struct Tween::State {
  // Shows the value at a share of the way.
  using Setter = std::function<void(float)>;
  struct Part {
    float start;
    std::shared_ptr<State> state;
  };

  // Adds a playing tween to those that tween::Step advances.
  static std::shared_ptr<State> Create(SceneObject* owner, float seconds);

  bool IsLive() const { return !killed && owner; }
  // With its delay and all its passes; an endless one counts as one pass.
  float Length() const;
  // Plays on to `time`, counted from before the delay, with all the callbacks on the way.
  void PlayTo(double time);
  void Rewind();
  void Kill();

  Ref<SceneObject> owner;
  std::function<Setter()> begin;  // Takes the start value.
  std::vector<Part> parts;
  std::function<float(float)> ease = [](float t) { return t; };
  float duration = 0;  // Of one pass.
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool keepAlive = false;
  bool isPart = false;
  std::function<void()> onComplete, onPlay, onUpdate, onStepComplete;

  double elapsed = 0;
  bool playing = true;
  bool announced = false;  // onPlay has run since it last stood still.
  bool finished = false;
  bool killed = false;

 private:
  bool IsBackward(int pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
  int PassesOverAt(double time) const;
  float ShareOfPass(int pass, double time) const;
  // These three return false when a callback has taken the tween elsewhere.
  bool Notify(std::function<void()> action);
  bool PlayPass(float share);
  bool EndPass();
  void Finish();
  // These two move values but call nothing back.
  void PoseAt(double time);
  void Pose(float share);
  void ResetProgress();

  Setter set_;
  int passesDone_ = 0;
  unsigned jumps_ = 0;  // Rises whenever its time changes, which a callback may bring about.
};
