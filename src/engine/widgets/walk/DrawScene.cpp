#include "engine/widgets/walk/DrawScene.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/base/Debug.h"
#include "engine/base/Ref.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/walk/SceneWalk.h"
#include "engine/widgets/walk/ShapeBounds.h"

namespace {

class ListPainter final : public Painter {
 public:
  ListPainter(std::vector<DrawItem>& items, Vec2 screenSize, const Surroundings& surroundings)
      : items_(items), screenSize_(screenSize), surroundings_(surroundings) {}

  void Add(DrawItem item) override {
    item.tint.a *= surroundings_.alpha;
    item.toScreen = surroundings_.toScreen * item.toScreen;
    if (item.tint.a <= 0 || item.toScreen.IsFlat()) return;

    const Rect bounds = item.toScreen.Bounds(ShapeBounds(item));
    const Rect onScreen = bounds.Intersection({{0, 0}, screenSize_});
    if (onScreen.IsEmpty()) return;
    if (const std::optional<DrawClip>& clip = surroundings_.clip) {
      if (onScreen.Intersection(clip->rect).IsEmpty()) return;
      // Clipping is dear, and most things keep clear of their mask's edge.
      if (bounds.Intersection(clip->rect.Grown(Vec2(-clip->radius))) != bounds) item.clip = clip;
    }
    items_.push_back(std::move(item));
  }

 private:
  std::vector<DrawItem>& items_;
  Vec2 screenSize_;
  const Surroundings& surroundings_;
};

struct AheadRequest {
  Ref<Node> node;
  Vec2 scale;
};

// What a scene holds hidden, listed a few graphics to a frame, since texts are laid out as they
// are listed.
struct HiddenRequest {
  Ref<Node> node;
  size_t listed = 0;  // Of its hidden graphics, in the order of the walk.
};
constexpr size_t kHiddenGraphicsPerList = 8;

// Items listed ahead as they were asked for: what a tree that has not woken will show, drawn while
// it is still there, and pictures that scripts will show.
struct AsleepItems {
  std::vector<DrawItem> items;
};

// However faint they are now; with `clearToo`, even those of a clear colour, which draw nothing.
void DrawFully(std::vector<PlacedGraphic> graphics, Vec2 screenSize, std::vector<DrawItem>& items,
               bool clearToo = false) {
  for (PlacedGraphic& placed : graphics) {
    placed.alpha = 1;
    ListPainter painter(items, screenSize, placed);
    Graphic& graphic = *placed.graphic;
    const float alpha = graphic.color.a;
    if (clearToo && alpha <= 0) graphic.color.a = 1;
    Debug::Guarded([&] { graphic.Draw(painter, placed.rect); });
    graphic.color.a = alpha;
  }
}

// What the nodes asked ahead for will show.
std::vector<DrawItem> DrawnAhead(Vec2 screenSize) {
  std::vector<DrawItem> items = std::exchange(RunState<AsleepItems>().items, {});
  for (const auto& [node, scale] : std::exchange(RunState<std::vector<AheadRequest>>(), {})) {
    if (node) DrawFully(WalkAtScale(*node, scale), screenSize, items);
  }
  std::erase_if(RunState<std::vector<HiddenRequest>>(), [&](HiddenRequest& request) {
    if (!request.node) return true;
    std::vector<PlacedGraphic> hidden = WalkHidden(*request.node);
    const size_t from = std::min(request.listed, hidden.size());
    request.listed = std::min(from + kHiddenGraphicsPerList, hidden.size());
    DrawFully({hidden.begin() + from, hidden.begin() + request.listed}, screenSize, items, true);
    return request.listed == hidden.size();
  });
  return items;
}

void DrawAsleep(Node& root, const Node* parent, Vec2 scale) {
  // Their size is still the scene's; the draw list that follows waking would have them sized.
  for (Image* image : root.GetAllInChildren<Image>(true)) image->SizeIfUnsized();
  std::vector<DrawItem>& items = RunState<AsleepItems>().items;
  // What grows into place as it wakes is drawn in its first pose, and then at rest.
  std::vector<Animator*> posed;
  for (Animator* animator : root.GetAllInChildren<Animator>(true)) {
    if (animator->Enabled() && animator->ShowFirstPose()) posed.push_back(animator);
  }
  DrawFully(WalkAsleep(root, parent, scale), Application::ScreenSize(), items);
  if (posed.empty()) return;
  for (Animator* animator : posed | std::views::reverse) animator->ShowRestPose();
  DrawFully(WalkAsleep(root, parent, scale), Application::ScreenSize(), items);
}

// How much larger than the image it may replace a held picture is drawn ahead: enough that the
// frame which shows it wants a size no larger, whatever the rounding to pixels.
constexpr float kAheadMargin = 1.05f;

// The largest, on the screen, of the images that show a picture of about the same native size:
// a picture that a script swaps in mostly takes the place of one drawn like it.
const Image* LargestAlike(const std::vector<Image*>& images, Vec2 native) {
  const auto isAlike = [&](Vec2 other) {
    const Vec2 ratio = glm::abs(glm::log(other / native));
    return other.x > 0 && other.y > 0 && ratio.x < 0.05f && ratio.y < 0.05f;
  };
  const Image* largest = nullptr;
  float largestArea = 0;
  for (const Image* image : images) {
    if (!image->sprite || !isAlike(image->sprite.NativeSize())) continue;
    const Vec2 size = LocalToScreen(image->node()).Bounds(image->node()->OwnRect()).Size();
    if (size.x * size.y > largestArea) largest = image, largestArea = size.x * size.y;
  }
  return largest;
}

// The largest size of that shape within `box`.
Vec2 Fitted(Vec2 shape, Vec2 box) { return shape * std::min(box.x / shape.x, box.y / shape.y); }

}  // namespace

DrawList DrawScene() {
  const Camera* camera = Camera::Main();
  DrawList list{Application::ScreenSize(), camera ? camera->background : Color()};
  const std::vector<PlacedGraphic> graphics = WalkScene();
  list.items.reserve(graphics.size());
  for (const PlacedGraphic& placed : graphics) {
    if (placed.alpha <= 0) continue;
    ListPainter painter(list.items, list.screenSize, placed);
    Debug::Guarded([&] { placed.graphic->Draw(painter, placed.rect); });
  }
  const Surroundings screen;
  ListPainter painter(list.items, list.screenSize, screen);
  Overlay::OnDraw().Invoke(painter);
  list.ahead = DrawnAhead(list.screenSize);
  return list;
}

void DrawAhead(Node& node, Vec2 scale) {
  RunState<std::vector<AheadRequest>>().push_back({&node, scale});
}

void DrawAheadHidden(Node& node) { RunState<std::vector<HiddenRequest>>().push_back({&node}); }

void DrawAheadAsleep(Node& root, const Node& parent, Vec2 scale) {
  DrawAsleep(root, &parent, scale);
}

void DrawAheadAsleepRoot(Node& root) {
  Canvas* canvas = root.Get<Canvas>();
  if (!canvas) return;
  canvas->CoverView();
  DrawAsleep(root, nullptr, root.rect.scale);
}

void DrawAheadPictures(Node& node, const std::vector<Sprite>& sprites) {
  if (!node.ActiveInHierarchy() || !node.GetInParent<Canvas>()) return;
  const std::vector<Image*> images = node.GetAllInChildren<Image>(true);
  for (const Sprite& sprite : sprites) {
    const Image* image = LargestAlike(images, sprite.NativeSize());
    const Node& on = image ? *image->node() : node;
    const Vec2 size =
        image ? Fitted(sprite.NativeSize(), on.Size()) * kAheadMargin : sprite.NativeSize();
    const Surroundings at{.toScreen = LocalToScreen(&on)};
    ListPainter(RunState<AsleepItems>().items, Application::ScreenSize(), at)
        .Add({.shape = PictureShape{sprite, Rect::Around(on.OwnRect().Centre(), size)}});
  }
}

void DrawAheadPictures(const Node& node, const std::vector<Sprite>& sprites, float width) {
  if (!node.ActiveInHierarchy() || !node.GetInParent<Canvas>()) return;
  const Surroundings at{.toScreen = LocalToScreen(&node)};
  ListPainter painter(RunState<AsleepItems>().items, Application::ScreenSize(), at);
  for (const Sprite& sprite : sprites) {
    const Vec2 shape = sprite.NativeSize();
    painter.Add({.shape = PictureShape{sprite, Rect::Around(Vec2(0), shape * (width / shape.x))}});
  }
}
