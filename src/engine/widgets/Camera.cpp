/*
 * Finds the main camera and derives the map to screen pixels from the visible world rectangle, so
 * that the two agree.
 */
#include "engine/widgets/Camera.h"

#include <algorithm>

#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(Camera);

namespace {

constexpr std::string_view kMainTag = "MainCamera";

struct LastFound {
  Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
  Ref<Camera>& main = RunState<LastFound>().camera;
  // A camera that was switched off or lost its tag is looked up anew.
  if (!main || !main->ActiveInHierarchy() || main->node()->tag != kMainTag) {
    const Node* node = Scene::FindWithTag(kMainTag);
    main = node ? node->Get<Camera>() : nullptr;
  }
  return main;
}

Rect Camera::View() const {
  const Vec2 screen = Application::ScreenSize();
  // The larger ratio wins: a 10 by 10 fit on 720 by 1280 pixels gives 1/72, and a view 10 wide and
  // 17.8 high.
  const float unitsPerPixel = fitSize ? std::max(fitSize->x / screen.x, fitSize->y / screen.y)
                                      : 2 * orthographicSize / screen.y;
  return Rect::Around(Position(), screen * unitsPerPixel);
}

Affine Camera::WorldToScreen() const {
  const Rect view = View();
  const Vec2 scale = Application::ScreenSize() / view.Size();
  return Affine::From(-view.min * scale, 0, scale);
}
