/*
 * Puts chosen areas of the drawn frame on the window by one of two routes. The route is settled
 * when the object is made: the software renderer goes through SDL's window surface, OpenGL on X11
 * through a GLX copy. From then on copy_ alone tells Show which it has, being null for the
 * software route.
 */
#include "engine/window/paint/PartialPresent.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <vector>

namespace {

using QueryExtensions = const char* (*)(Display* display, int screen);

bool RendererIs(SDL_Renderer* renderer, const char* name) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, name) == 0;
}

// Asked before the function itself is looked up, since GLX may return a non-null pointer even for
// a function that the display does not support.
bool HasCopySubBuffer(Display* display) {
  const auto query =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const char* extensions = query ? query(display, DefaultScreen(display)) : nullptr;
  return extensions && std::strstr(extensions, "GLX_MESA_copy_sub_buffer");
}

Vec2 OutputSize(SDL_Renderer* renderer) {
  glm::ivec2 output(0);
  SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
  return output;
}

}  // namespace

std::optional<PartialPresent> PartialPresent::Of(SDL_Window* window, SDL_Renderer* renderer) {
  if (!RendererIs(renderer, "software")) return OfGl(window, renderer);
  PartialPresent present;
  present.window_ = window;
  present.renderer_ = renderer;
  return present;
}

std::optional<PartialPresent> PartialPresent::OfGl(SDL_Window* window, SDL_Renderer* renderer) {
  SDL_SysWMinfo system;
  // SDL_GetWindowWMInfo checks this version, so it has to be filled in first.
  SDL_VERSION(&system.version);
  if (!RendererIs(renderer, "opengl") || !SDL_GetWindowWMInfo(window, &system) ||
      system.subsystem != SDL_SYSWM_X11 || !HasCopySubBuffer(system.info.x11.display)) {
    return std::nullopt;
  }
  PartialPresent present;
  present.copy_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!present.copy_) return std::nullopt;
  present.window_ = window;
  present.renderer_ = renderer;
  present.display_ = system.info.x11.display;
  present.drawable_ = system.info.x11.window;
  return present;
}

void PartialPresent::ShowAll() const {
  const Rect whole{Vec2(0), OutputSize(renderer_)};
  Show(std::span(&whole, 1));
}

void PartialPresent::Show(std::span<const Rect> areas) const {
  // SDL batches its draw calls; without the flush, the areas could be shown before the latest
  // drawing is in them.
  SDL_RenderFlush(renderer_);
  const glm::ivec2 output(OutputSize(renderer_));
  std::vector<SDL_Rect> shown;
  for (const Rect& area : areas) {
    const Rect inside = area.Intersection({Vec2(0), output});
    if (inside.IsEmpty()) continue;
    const glm::ivec2 corner(inside.min), size(inside.Size());
    // With an output 1280 high, an area 50 high from row 100 down goes to GL as row 1280 - 100 -
    // 50 = 1130, its bottom edge.
    if (!copy_) {
      shown.push_back({corner.x, corner.y, size.x, size.y});
    } else {
      // GL counts rows from the bottom.
      copy_(display_, drawable_, corner.x, output.y - corner.y - size.y, size.x, size.y);
    }
  }
  if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window_, shown.data(), int(shown.size()));
}
