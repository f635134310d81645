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
  Contents contents{std::move(frame), phone.Status(), phone.Tremble()};
  if (shown_ == contents) return;
  Paint(contents);
  shown_ = std::move(contents);
  if (painter_.TakeRepaintRequest()) Invalidate();
}

void WindowPicture::Paint(const Contents& contents) {
  SDL_Renderer* renderer = window_.Renderer();
  const Color margin = ControlStrip::kBackground;
  SDL_SetRenderDrawColor(renderer, ChannelByte(margin.r), ChannelByte(margin.g),
                         ChannelByte(margin.b), SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);

  // By whole pixels, so that the trembling picture keeps its size.
  const WindowLayout layout = window_.LayoutInPixels();
  const Vec2 shift = glm::round(layout.ScreenToWindow().Direction(contents.tremble));
  const Rect screen = layout.ScreenArea();
  painter_.Paint(contents.frame, {screen.min + shift, screen.max + shift});
  painter_.Paint(ControlStrip::Draw(contents.status), layout.StripArea());
  SDL_RenderPresent(renderer);
}
