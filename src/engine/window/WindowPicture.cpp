#include "engine/window/WindowPicture.h"

#include "engine/draw/raster/Raster.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/phone/ControlStrip.h"
#include "engine/window/phone/FingerMark.h"

WindowPicture::WindowPicture(const SdlWindow& window, StripTip::Wording tips)
    : window_(window), tips_(std::move(tips)), painter_(window.Renderer()) {}

void WindowPicture::Show(DrawList frame, const StandInPhone& phone) {
  for (const Vec2 point : phone.FingerMarks()) frame.items.push_back(FingerMark::At(point));
  const std::optional<Control> pointedAt = phone.PointedAt();
  if (pointedAt && tips_) StripTip::Add(frame, *pointedAt, tips_(*pointedAt));
  Contents contents{std::move(frame), phone.Status(), phone.Tremble(), phone.Slide(),
                    phone.KeyboardPicture()};
  if (shown_ == contents) return;
  Paint(contents);
  shown_ = std::move(contents);
  if (painter_.TakeRepaintRequest()) Invalidate();
}

namespace {

void UseMarginColour(SDL_Renderer* renderer) {
  const Color margin = ControlStrip::kBackground;
  SDL_SetRenderDrawColor(renderer, ChannelByte(margin.r), ChannelByte(margin.g),
                         ChannelByte(margin.b), SDL_ALPHA_OPAQUE);
}

}  // namespace

void WindowPicture::Paint(const Contents& contents) {
  SDL_Renderer* renderer = window_.Renderer();
  UseMarginColour(renderer);
  SDL_RenderClear(renderer);

  // By whole pixels, so that the trembling picture keeps its size.
  const WindowLayout layout = window_.LayoutInPixels();
  const Affine& toWindow = layout.ScreenToWindow();
  const Vec2 shift = glm::round(toWindow.Direction(contents.tremble));
  const Vec2 slide = glm::round(toWindow.Direction({0, contents.slide}));
  const Rect screen = layout.ScreenArea();
  painter_.Paint(contents.frame, {screen.min + shift + slide, screen.max + shift + slide});
  if (contents.keyboard) {
    // What slid up beyond the screen's edge is not on the phone.
    const SDL_Rect above{int(screen.min.x), 0, int(screen.Size().x), int(screen.min.y)};
    UseMarginColour(renderer);
    SDL_RenderFillRect(renderer, &above);
    painter_.Paint(*contents.keyboard, {screen.min + shift, screen.max + shift});
  }
  painter_.Paint(ControlStrip::Draw(contents.status), layout.StripArea());
  SDL_RenderPresent(renderer);
}
