#pragma once

#include <string_view>

#include "engine/draw/DrawList.h"
#include "engine/host/Host.h"

// One run of the game. Only one exists at a time; its host must outlive it.
class Engine {
 public:
  explicit Engine(Host& host);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Pauses the game, lets it know that it is quitting, saves, and frees everything.
  ~Engine();

  // Whether there is an engine in this process at the moment.
  static bool IsRunning();

  // Builds the first scene between the two rounds of start hooks (see StartHook.h).
  void Boot(std::string_view firstScene);
  // Runs one frame, `realDelta` seconds after the last.
  void Step(double realDelta);
  // The picture of the scene as it stands.
  DrawList Draw() const;
  // The phone's pause: the game is told, and the preferences are saved.
  void SetPaused(bool paused);

 private:
  void StepPhysics();

  double physicsDebt_ = 0;  // Game time that physics has yet to cover.
  bool paused_ = false;
};
