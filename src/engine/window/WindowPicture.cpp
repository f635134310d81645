/*
 * Gathers what the window shows into one Contents value, compares it with the last one shown, and
 * paints only on a difference or when a painter has asked for another look. Changes within the
 * frame or the strip are patched in where partial presenting is possible; a tremble, a slide or a
 * keyboard that changes the picture leads to a full paint. The old contents must stay in place
 * until painting is done, because the patch compares against them.
 */
#include "engine/window/WindowPicture.h"

#include "engine/draw/raster/Raster.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/phone/ControlStrip.h"
#include "engine/window/phone/FingerMark.h"

WindowPicture::WindowPicture(const SdlWindow& window, StripTip::Wording tips)
    : window_(window),
      tips_(std::move(tips)),
      screen_(window.Renderer()),
      keyboard_(window.Renderer()),
      strip_(window.Renderer()),
      present_(PartialPresent::Of(window.Window(), window.Renderer())) {}

void WindowPicture::Show(DrawList frame, const StandInPhone& phone) {
  // The marks and the tip become part of the frame, so their coming and going counts as a change
  // like the game's own.
  for (const Vec2 point : phone.FingerMarks()) frame.items.push_back(FingerMark::At(point));
  const std::optional<Control> pointedAt = phone.PointedAt();
  if (pointedAt && tips_) StripTip::Add(frame, *pointedAt, tips_(*pointedAt));
  Contents contents{std::move(frame), phone.Status(), phone.Tremble(), phone.Slide(),
                    phone.KeyboardPicture()};
  if (shown_ == contents && !mustLook_) return;
  CanPatch(contents) ? Patch(contents) : Paint(contents);
  shown_ = std::move(contents);
  // A single | rather than ||, which would stop at the first true answer and leave the other
  // painters' requests untaken.
  mustLook_ =
      screen_.TakeRepaintRequest() | keyboard_.TakeRepaintRequest() | strip_.TakeRepaintRequest();
}

namespace {

void UseMarginColour(SDL_Renderer* renderer) {
  const Color margin = ControlStrip::kBackground;
  SDL_SetRenderDrawColor(renderer, ChannelByte(margin.r), ChannelByte(margin.g),
                         ChannelByte(margin.b), SDL_ALPHA_OPAQUE);
}

}  // namespace

// What moves the whole screen, or lies over it, is painted afresh.
bool WindowPicture::CanPatch(const Contents& contents) const {
  // After Invalidate there is nothing to compare with, so the next picture is painted whole. The
  // keyboard must be absent both before and now, since the picture that takes it away needs a full
  // paint too.
  return present_ && shown_ && shown_->tremble == contents.tremble &&
         shown_->slide == contents.slide && !shown_->keyboard && !contents.keyboard;
}

void WindowPicture::Patch(const Contents& contents) {
  UseMarginColour(window_.Renderer());
  const WindowLayout layout = window_.LayoutInPixels();
  std::vector<Rect> areas;
  if (mustLook_ || contents.frame != shown_->frame) {
    areas = screen_.Repaint(contents.frame, layout.ScreenArea());
  }
  if (mustLook_ || contents.status != shown_->status) {
    for (const Rect& area :
         strip_.Repaint(ControlStrip::Draw(contents.status), layout.StripArea())) {
      areas.push_back(area);
    }
  }
  present_->Show(areas);
}

void WindowPicture::Paint(const Contents& contents) {
  SDL_Renderer* renderer = window_.Renderer();
  UseMarginColour(renderer);
  SDL_RenderClear(renderer);

  // By whole pixels, so that the trembling picture keeps its size.
  const WindowLayout layout = window_.LayoutInPixels();
  const Affine& toWindow = layout.ScreenToWindow();
  const Vec2 shift = glm::round(toWindow.Direction(contents.tremble));
  // With two window pixels to one of the screen, a slide of 10 becomes -20, which is up in the
  // window.
  const Vec2 slide = glm::round(toWindow.Direction({0, contents.slide}));
  const Rect screen = layout.ScreenArea();
  screen_.Paint(contents.frame, {screen.min + shift + slide, screen.max + shift + slide});
  if (contents.keyboard) {
    // What slid up beyond the screen's edge is not on the phone.
    const SDL_Rect above{int(screen.min.x), 0, int(screen.Size().x), int(screen.min.y)};
    // Set again, because painting the screen may leave another draw colour behind, as a pass
    // through GpuPainter's layers does.
    UseMarginColour(renderer);
    SDL_RenderFillRect(renderer, &above);
    // The keyboard shares the tremble but not the slide, so it stays in place while the frame
    // moves up.
    keyboard_.Paint(*contents.keyboard, {screen.min + shift, screen.max + shift});
  }
  strip_.Paint(ControlStrip::Draw(contents.status), layout.StripArea());
  if (present_) {
    present_->ShowAll();
  } else {
    SDL_RenderPresent(renderer);
  }
}
