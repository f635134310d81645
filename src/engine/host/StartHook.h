#pragma once

// Functions that run once when the engine boots, in no fixed order.
namespace StartHook {

// EngineStart comes as the engine is made, before anything has read the data folder.
// AfterSceneLoad comes after the first scene's Awake and before its Start.
enum class When { EngineStart, BeforeSceneLoad, AfterSceneLoad };

bool Add(When when, void (*hook)());
void Run(When when);

}  // namespace StartHook

// At most once in a source file.
#define START_HOOK(when, hook) \
  [[maybe_unused]] static const bool kStartHook = StartHook::Add(StartHook::When::when, hook)
