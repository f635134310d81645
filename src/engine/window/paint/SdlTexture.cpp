/*
 * Wraps an SDL texture that is freed with its owner and replaced by a larger one when it must hold
 * more.
 */
#include "engine/window/paint/SdlTexture.h"

#include <SDL.h>

#include "engine/base/Debug.h"

void SdlTexture::Release::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlTexture::SdlTexture(SDL_Renderer* renderer, Vec2 size, int access)
    : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y)),
      size_(size) {
  if (texture_) {
    SDL_SetTextureScaleMode(*this, SDL_ScaleModeLinear);
  } else {
    Debug::Error("Cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
  }
}

void SdlTexture::Reserve(SDL_Renderer* renderer, Vec2 size, int access) {
  // In steps, so that something growing does not need a new texture in every frame.
  constexpr float kStep = 64;
  // Neither side ever shrinks: a texture of 128 x 64 asked for 130 x 10 becomes 192 x 64.
  if (size.x <= size_.x && size.y <= size_.y) return;
  *this = SdlTexture(renderer, glm::ceil(glm::max(size, size_) / kStep) * kStep, access);
}

// The casts cut off fractions, hence whole pixels only.
SDL_Rect ToSdl(const Rect& wholePixels) {
  const glm::ivec2 corner(wholePixels.min), size(wholePixels.Size());
  return {corner.x, corner.y, size.x, size.y};
}
