#include "engine/widgets/walk/DrawScene.h"

#include "engine/base/Debug.h"
#include "engine/host/Application.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/walk/SceneWalk.h"
#include "engine/widgets/walk/ShapeBounds.h"

namespace {

class ListPainter final : public Painter {
 public:
  ListPainter(DrawList& list, const Surroundings& surroundings)
      : list_(list), surroundings_(surroundings) {}

  void Add(DrawItem item) override {
    item.tint.a *= surroundings_.alpha;
    item.toScreen = surroundings_.toScreen * item.toScreen;
    if (item.tint.a <= 0 || item.toScreen.IsFlat()) return;

    const Rect bounds = item.toScreen.Bounds(ShapeBounds(item));
    const Rect onScreen = bounds.Intersection({{0, 0}, list_.screenSize});
    if (onScreen.IsEmpty()) return;
    if (const std::optional<DrawClip>& clip = surroundings_.clip) {
      if (onScreen.Intersection(clip->rect).IsEmpty()) return;
      // Clipping is dear, and most things keep clear of their mask's edge.
      if (bounds.Intersection(clip->rect.Grown(Vec2(-clip->radius))) != bounds) item.clip = clip;
    }
    list_.items.push_back(std::move(item));
  }

 private:
  DrawList& list_;
  const Surroundings& surroundings_;
};

}  // namespace

DrawList DrawScene() {
  const Camera* camera = Camera::Main();
  DrawList list{Application::ScreenSize(), camera ? camera->background : Color()};
  const std::vector<PlacedGraphic> graphics = WalkScene();
  list.items.reserve(graphics.size());
  for (const PlacedGraphic& placed : graphics) {
    if (placed.alpha <= 0) continue;
    ListPainter painter(list, placed);
    Debug::Guarded([&] { placed.graphic->Draw(painter, placed.rect); });
  }
  const Surroundings screen;
  ListPainter painter(list, screen);
  Overlay::OnDraw().Invoke(painter);
  return list;
}
