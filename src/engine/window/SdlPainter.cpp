/*
 * Turns a draw list into pixel marks and paints them through the GPU painter where the renderer
 * suits it, or else through Cairo and a streaming texture. Paint covers the whole viewport, while
 * Repaint compares the new marks with those kept from the last painting and redoes only the areas
 * that differ. Marks and areas are measured from the viewport's corner and are moved by
 * `pixels.min` on their way to the output.
 */
#include "engine/window/SdlPainter.h"

#include <SDL.h>

#include <utility>

#include "engine/draw/raster/Compose.h"
#include "engine/draw/raster/SizeWatch.h"
#include "engine/window/paint/ChangedAreas.h"
#include "engine/window/paint/GpuPainter.h"
#include "engine/window/paint/HiddenMarks.h"

namespace {

// Rounds the edges rather than the size, so viewports that share an edge still meet after
// rounding.
Rect WholePixels(const Rect& viewport) {
  return {glm::round(viewport.min), glm::round(viewport.max)};
}

}  // namespace

struct SdlPainter::State {
  // SDL's software renderer neither filters triangles nor blends premultiplied colours. Cairo does
  // both on the same processor, so it composes the frame, or the part `within` of it, and SDL only
  // copies that.
  void PaintInSoftware(std::span<const PixelMark> marks, const Rect& pixels, const Rect& within,
                       bool opaque) {
    Raster raster = Compose(marks, within);
    // Cairo's colours are premultiplied, but SDL_BLENDMODE_BLEND multiplies by alpha itself. An
    // opaque frame is copied without blending and needs no conversion.
    if (!opaque) raster.Unpremultiply();
    const SDL_Rect from = ToSdl({Vec2(0), within.Size()});
    const SDL_Rect to = ToSdl({within.min + pixels.min, within.max + pixels.min});
    composed.Reserve(renderer, within.Size(), SDL_TEXTUREACCESS_STREAMING);
    SDL_UpdateTexture(composed, &from, raster.pixels.data(), raster.width * 4);
    SDL_SetTextureBlendMode(composed, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, composed, &from, &to);
  }

  void Paint(std::span<const PixelMark> marks, const Rect& pixels, const Rect& within,
             bool opaque) {
    if (gpu) {
      gpu->Paint(marks, pixels.min, within);
    } else {
      PaintInSoftware(marks, pixels, within, opaque);
    }
  }

  void Clear(const Rect& area) {
    if (gpu) return gpu->Fill(area);
    const SDL_Rect cleared = ToSdl(area);
    SDL_RenderFillRect(renderer, &cleared);
  }

  std::vector<PixelMark> MarksOf(const DrawList& frame, const Rect& pixels) {
    sizes.BeginList();
    const std::vector<PixelMark> ahead = MarksAhead(frame, pixels.Size());
    if (gpu) {
      gpu->Ahead(ahead);
    } else {
      RasterizeAhead(ahead);
    }
    std::vector<PixelMark> marks = ::MarksOf(frame, pixels.Size(), &sizes);
    DropHiddenMarks(marks, pixels.Size());
    // The stand-ins are painted over once the workers are done, whether the frame changes or not.
    standingIn |= gpu ? gpu->StandInWhileDrawn(marks) : StandInWhileDrawn(marks);
    return marks;
  }

  SDL_Renderer* renderer;
  std::optional<GpuPainter> gpu;
  SdlTexture composed;
  SizeWatch sizes;
  bool standingIn = false;
  std::vector<PixelMark> shown;  // What was painted last, and where.
  Rect shownOver;
};

SdlPainter::SdlPainter(SDL_Renderer* renderer) : state_(new State{renderer}) {
  if (GpuPainter::Suits(renderer)) state_->gpu.emplace(renderer);
}

SdlPainter::~SdlPainter() = default;

void SdlPainter::Paint(const DrawList& frame, const Rect& viewport) {
  const Rect pixels = WholePixels(viewport);
  std::vector<PixelMark> marks = state_->MarksOf(frame, pixels);
  if (marks.empty()) return;
  state_->Paint(marks, pixels, {Vec2(0), pixels.Size()}, frame.background.a >= 1);
  state_->shown = std::move(marks);
  state_->shownOver = pixels;
}

std::vector<Rect> SdlPainter::Repaint(const DrawList& frame, const Rect& viewport) {
  const Rect pixels = WholePixels(viewport);
  std::vector<PixelMark> marks = state_->MarksOf(frame, pixels);
  if (marks.empty()) return {};
  // The kept marks only compare with the new ones over the same viewport. After a move or a resize
  // the whole frame is one area.
  std::vector<Rect> areas{{Vec2(0), pixels.Size()}};
  if (pixels == state_->shownOver) areas = ChangedAreas(state_->shown, marks);
  for (Rect& area : areas) {
    // Without this, a frame that is not opaque would blend with its own old pixels.
    state_->Clear({area.min + pixels.min, area.max + pixels.min});
    state_->Paint(marks, pixels, area, frame.background.a >= 1);
    // Only after painting, which takes the area from the viewport's corner: with that corner at
    // (100, 0), an area starting at (10, 20) is given back as starting at (110, 20).
    area = {area.min + pixels.min, area.max + pixels.min};
  }
  state_->shown = std::move(marks);
  state_->shownOver = pixels;
  return areas;
}

bool SdlPainter::TakeRepaintRequest() {
  // `|` rather than `||`, so that `standingIn` is reset even when the sizes alone already ask for
  // a repaint.
  return state_->sizes.TakeAnyChanging() | std::exchange(state_->standingIn, false);
}
