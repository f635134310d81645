#pragma once

#include "levels/common/Level.h"

// Draws a ring round an answer: fills the image from nothing, cutting short an earlier attempt.
// The piece common/pieces/effects/ring is such an image.
inline Tween DrawRing(Image* ring) {
  tween::Kill(ring);
  ring->fillAmount = 0;
  return tween::Fill(ring, 1, 0.5f);
}
