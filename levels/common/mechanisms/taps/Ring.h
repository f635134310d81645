#pragma once

#include "levels/common/Level.h"

// Draws a ring round an answer: fills the image from nothing, cutting short an earlier attempt.
// The piece common/pieces/effects/ring is such an image.
inline Tween DrawRing(Image* ring, float seconds = 0.5f) {
  tween::Kill(ring);
  ring->fillAmount = 0;
  return tween::Fill(ring, 1, seconds);
}

// Goes on filling a ring from where it stands, as a hint does to a ring already begun.
inline Tween FinishRing(Image* ring, float seconds) {
  tween::Kill(ring);
  return tween::Fill(ring, 1, seconds);
}
