#pragma once

// Functions that run once when the engine boots, in no fixed order.
namespace StartHook {

// AfterSceneLoad comes after the first scene's Awake and before its Start.
enum class When { BeforeSceneLoad, AfterSceneLoad };

bool Add(When when, void (*hook)());
void Run(When when);

}  // namespace StartHook

// At most once in a source file.
#define START_HOOK(when, hook) \
  [[maybe_unused]] static const bool kStartHook = StartHook::Add(StartHook::When::when, hook)
