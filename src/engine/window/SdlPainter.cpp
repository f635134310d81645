#include "engine/window/SdlPainter.h"

#include <SDL.h>

#include "engine/draw/raster/Compose.h"
#include "engine/draw/raster/SizeWatch.h"
#include "engine/window/paint/GpuPainter.h"

struct SdlPainter::State {
  // SDL's software renderer neither filters triangles nor blends premultiplied colours. Cairo does
  // both on the same processor, so it composes the frame and SDL only copies it.
  void PaintInSoftware(std::span<const PixelMark> marks, const Rect& viewport, bool opaque) {
    Raster raster = Compose(marks, viewport.Size());
    if (!opaque) raster.Unpremultiply();
    const SDL_Rect from = ToSdl({Vec2(0), viewport.Size()}), to = ToSdl(viewport);
    composed.Reserve(renderer, viewport.Size(), SDL_TEXTUREACCESS_STREAMING);
    SDL_UpdateTexture(composed, &from, raster.pixels.data(), raster.width * 4);
    SDL_SetTextureBlendMode(composed, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, composed, &from, &to);
  }

  SDL_Renderer* renderer;
  std::optional<GpuPainter> gpu;
  SdlTexture composed;
  SizeWatch sizes;
};

SdlPainter::SdlPainter(SDL_Renderer* renderer) : state_(new State{renderer}) {
  if (GpuPainter::Suits(renderer)) state_->gpu.emplace(renderer);
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::Paint(const DrawList& frame, const Rect& viewport) {
  const Rect pixels{glm::round(viewport.min), glm::round(viewport.max)};
  state_->sizes.BeginList();
  const std::vector<PixelMark> marks = MarksOf(frame, pixels.Size(), &state_->sizes);
  if (marks.empty()) return;
  if (state_->gpu) {
    state_->gpu->Paint(marks, pixels.min);
  } else {
    state_->PaintInSoftware(marks, pixels, frame.background.a >= 1);
  }
}

bool SdlPainter::TakeRepaintRequest() { return state_->sizes.TakeAnyChanging(); }
