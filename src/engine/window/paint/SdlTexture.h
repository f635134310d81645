#pragma once

#include <memory>

#include "engine/math/Rect.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

// A texture of 0xAARRGGBB pixels, filtered smoothly. One that SDL could not make is empty.
class SdlTexture {
 public:
  SdlTexture() = default;
  // `access` is an SDL_TextureAccess.
  SdlTexture(SDL_Renderer* renderer, Vec2 size, int access);

  operator SDL_Texture*() const { return texture_.get(); }
  Vec2 Size() const { return size_; }
  // Makes it anew, blank, if it is smaller than `size`.
  void Reserve(SDL_Renderer* renderer, Vec2 size, int access);

 private:
  struct Release {
    void operator()(SDL_Texture* texture) const;
  };

  std::unique_ptr<SDL_Texture, Release> texture_;
  Vec2 size_{0};
};

SDL_Rect ToSdl(const Rect& wholePixels);
