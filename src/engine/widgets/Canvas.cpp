/*
 * Fits the outermost canvas to its camera's view and maps objects to screen pixels through that
 * same camera. Inner canvases ask the root for the camera.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>

#include "engine/host/Application.h"

REGISTER_COMPONENT(Canvas);

Canvas* Canvas::RootCanvas() {
  Canvas* outer = node()->Parent() ? node()->Parent()->GetInParent<Canvas>() : nullptr;
  return outer ? outer->RootCanvas() : this;
}

Camera* Canvas::EventCamera() {
  Camera* own = RootCanvas()->worldCamera;
  return own ? own : Camera::Main();
}

Affine Canvas::WorldToScreen() {
  const Camera* camera = EventCamera();
  return camera ? camera->WorldToScreen() : Affine();
}

void Canvas::CoverView() {
  if (RootCanvas() != this) return;
  const Camera* camera = EventCamera();
  const Rect view = camera ? camera->View() : Rect{{0, 0}, Application::ScreenSize()};
  const Vec2 ratio = view.Size() / referenceResolution;
  // A view of 1440 by 1280 over a reference of 720 by 1280 has the ratios 2 and 1. Expand takes 1,
  // so the canvas becomes 1440 by 1280 in its own units and the reference still fits.
  const float scale = match == CanvasMatch::Width    ? ratio.x
                      : match == CanvasMatch::Height ? ratio.y
                                                     : std::min(ratio.x, ratio.y);
  const Affine parent = node()->Parent() ? node()->Parent()->LocalToWorld() : Affine();
  if (parent.IsFlat()) return;
  // Dividing by the parent's axis lengths cancels its scale, which is why a flat parent is turned
  // away first.
  SetLocalScale(scale / Vec2(glm::length(parent.xAxis), glm::length(parent.yAxis)));
  SetSize(view.Size() / scale);
  SetPosition(glm::mix(view.min, view.max, node()->rect.pivot));
}

Affine LocalToScreen(const SceneObject* object) {
  if (!object) ThrowEmptyRef();
  if (Canvas* canvas = object->node()->GetInParent<Canvas>()) {
    return canvas->WorldToScreen() * object->LocalToWorld();
  }
  const Camera* main = Camera::Main();
  return (main ? main->WorldToScreen() : Affine()) * object->LocalToWorld();
}
