#pragma once

#include <cstdint>

// Frame time, in seconds. Game time is real time multiplied by the scale.
namespace Time {

// The length of one physics step, in game time.
inline constexpr float kFixedDelta = 1.f / 50;

float Delta();
float UnscaledDelta();
// Game time since the engine started, at the start of this frame.
double Now();
// Real time since the engine started, at the start of this frame. Any thread may ask.
double RealtimeSinceStartup();
int64_t FrameCount();

float Scale();
// 0 pauses the game. It counts from the next frame.
void SetScale(float scale);

// The engine's: begins a frame `realDelta` after the last one. After a stall the game advances by
// a third of a second at most.
void Advance(double realDelta);

}  // namespace Time
