#include "engine/window/SdlWindow.h"

#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr float kShareOfDesktop = 0.9f;  // Leaves room for the title bar.
constexpr float kSmallestSide = 320;

[[noreturn]] void Fail(const char* problem) {
  throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

glm::ivec2 FirstSize(Vec2 screenSize) {
  SDL_Rect desktop{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop;
  return glm::ceil(WindowLayout::SnugSize(screenSize, glm::floor(room)));
}

}  // namespace

SdlWindow::Library::Library() {
  // Left to itself, SDL answers a missing display with a window that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_APP_NAME, "Sideways");
  // The frames are composed by Cairo, on the processor, and only what changed is sent to the
  // window: without OpenGL the game starts sooner and holds 50 MiB on the home screen rather than
  // 135 (with a software GL driver). The environment's SDL_RENDER_DRIVER and
  // SDL_FRAMEBUFFER_ACCELERATION still choose another renderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // From here on SIGTERM and SIGINT arrive as SDL_QUIT.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open the window on");
  SDL_StopTextInput();
}

SdlWindow::SdlWindow(Vec2 screenSize) : screenSize_(screenSize) {
  const glm::ivec2 size = FirstSize(screenSize);
  window_.reset(
      SDL_CreateWindow("Sideways", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) Fail("cannot open the window");
  const glm::ivec2 smallest(WindowLayout::SnugSize(screenSize, Vec2(kSmallestSide)));
  SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
}

void SdlWindow::OpenRenderer() {
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) Fail("cannot draw in the window");
}

void SdlWindow::Show(const Bitmap& icon) {
  // SDL copies the pixels and does not change them.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.get(), surface.get());
  SDL_ShowWindow(window_.get());
}

Vec2 SdlWindow::SizeInPoints() const {
  glm::ivec2 size(0);
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

WindowLayout SdlWindow::LayoutInPixels() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(Renderer(), &size.x, &size.y);
  return {screenSize_, size};
}
