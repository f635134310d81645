#include "engine/widgets/walk/SceneWalk.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"

namespace {

// An item has one clip, so where masks cross, their common part takes the rounder corners.
DrawClip Narrowed(const std::optional<DrawClip>& outer, const DrawClip& inner) {
  if (!outer) return inner;
  const Rect common = outer->rect.Intersection(inner.rect);
  if (common == inner.rect) return inner;
  if (common == outer->rect) return *outer;
  return {common, std::max(outer->radius, inner.radius)};
}

void Apply(const Component& component, Surroundings& here) {
  if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
    here.alpha *= std::clamp(group->alpha, 0.f, 1.f);
    here.blocksRaycasts &= group->blocksRaycasts;
  } else if (const auto* mask = dynamic_cast<const Mask*>(&component)) {
    const float radius = mask->radius * glm::length(here.toScreen.xAxis);
    const Rect window{here.rect.min, here.rect.max - Vec2(0, mask->topInset)};
    here.clip = Narrowed(here.clip, {here.toScreen.Bounds(window), radius});
  } else if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
    here.sorting = {static_cast<int>(canvas->sortingLayer), canvas->sortingOrder};
  }
}

// Which nodes and components a walk goes by.
enum class Reach {
  kRunning,  // The active nodes, and the components on them that are enabled.
  kAsleep,   // The same in a tree that has not woken, as they will be running once it wakes.
  kHidden,   // All nodes, as though those switched off were on; of the graphics, only those that
             // do not show: disabled, clear, or under a node switched off or a group faded out.
};

bool Counts(const Component& component, Reach reach) {
  switch (reach) {
    case Reach::kRunning:
      return component.IsActiveAndEnabled();
    case Reach::kAsleep:
      return component.Enabled();
    case Reach::kHidden:
      return component.Enabled() || dynamic_cast<const Graphic*>(&component);
  }
  return false;
}

// Whether a graphic at `here` that counts in a walk of hidden things is one.
bool IsHidden(const Graphic& graphic, const Surroundings& here, bool underHidden) {
  return underHidden || here.alpha <= 0 || !graphic.Enabled() || graphic.color.a <= 0;
}

// The node's rectangle as it would be once switched on: an image that has not woken yet takes the
// size that it will give its node.
RectTransform RectOnWaking(const Node& node) {
  const Image* image = node.Get<Image>();
  return image ? image->RectOnWaking() : node.rect;
}

// `rect` is the node's own, or one that it will have. `hidden`: whether it or a node above it is
// switched off.
void Visit(const Node& node, const RectTransform& rect, Surroundings here,
           std::vector<PlacedGraphic>& placed, Reach reach = Reach::kRunning, bool hidden = false) {
  here.toScreen = here.toScreen * rect.ToParent(here.rect);
  here.rect = rect.RectIn(here.rect);
  if (here.toScreen.IsFlat()) return;

  const size_t first = placed.size();
  for (const auto& component : node.Components()) {
    if (!Counts(*component, reach)) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      placed.push_back({{}, graphic});
    } else {
      Apply(*component, here);
    }
  }
  // Only now, since a group or a mask also holds for the graphics that come before it on its node.
  for (size_t i = first; i < placed.size(); ++i) placed[i] = {here, placed[i].graphic};
  if (reach == Reach::kHidden) {
    const auto shows = [&](const PlacedGraphic& at) {
      return !IsHidden(*at.graphic, here, hidden);
    };
    placed.erase(std::remove_if(placed.begin() + first, placed.end(), shows), placed.end());
  }

  for (const Node* child : node.Children()) {
    if (reach == Reach::kHidden) {
      Visit(*child, RectOnWaking(*child), here, placed, reach, hidden || !child->ActiveSelf());
    } else if (child->ActiveSelf()) {
      Visit(*child, child->rect, here, placed, reach);
    }
  }
}

// What lies around a child of `parent` on `canvas`, but for the groups and masks above it.
Surroundings Outside(const Node* parent, Canvas& canvas) {
  Surroundings outside{.toScreen = canvas.WorldToScreen()};
  if (parent) {
    outside.rect = parent->OwnRect();
    outside.toScreen = outside.toScreen * parent->LocalToWorld();
  }
  return outside;
}

void VisitCanvases(const std::vector<Node*>& nodes, std::vector<PlacedGraphic>& placed) {
  for (const Node* node : nodes) {
    if (!node->ActiveSelf()) continue;
    Canvas* canvas = node->Get<Canvas>();
    if (!canvas) {
      VisitCanvases(node->Children(), placed);
    } else if (canvas->Enabled()) {
      Visit(*node, node->rect, Outside(node->Parent(), *canvas), placed);
    }
  }
}

}  // namespace

std::vector<PlacedGraphic> WalkScene() {
  std::vector<PlacedGraphic> placed;
  VisitCanvases(Scene::Roots(), placed);
  if (!std::ranges::is_sorted(placed, {}, &PlacedGraphic::sorting)) {
    std::ranges::stable_sort(placed, {}, &PlacedGraphic::sorting);
  }
  return placed;
}

std::vector<PlacedGraphic> WalkAtScale(const Node& node, Vec2 scale) {
  std::vector<PlacedGraphic> placed;
  Canvas* canvas = node.GetInParent<Canvas>();
  if (!canvas || !node.ActiveInHierarchy()) return placed;
  RectTransform rect = node.rect;
  rect.scale = scale;
  Visit(node, rect, Outside(node.Parent(), *canvas), placed);
  return placed;
}

std::vector<PlacedGraphic> WalkAsleep(const Node& root, const Node* parent, Vec2 scale) {
  std::vector<PlacedGraphic> placed;
  Canvas* canvas = parent ? parent->GetInParent<Canvas>() : root.Get<Canvas>();
  if (!canvas || (parent && !parent->ActiveInHierarchy())) return placed;
  RectTransform rect = root.rect;
  rect.scale = scale;
  Visit(root, rect, Outside(parent, *canvas), placed, Reach::kAsleep);
  return placed;
}

std::vector<PlacedGraphic> WalkHidden(const Node& node) {
  std::vector<PlacedGraphic> placed;
  Canvas* canvas = node.GetInParent<Canvas>();
  if (!canvas || !node.ActiveInHierarchy()) return placed;
  Visit(node, node.rect, Outside(node.Parent(), *canvas), placed, Reach::kHidden);
  return placed;
}

int DrawDepth(const Graphic* graphic) {
  const std::vector<PlacedGraphic> placed = WalkScene();
  const auto found = std::ranges::find(placed, graphic, &PlacedGraphic::graphic);
  return found == placed.end() ? -1 : found - placed.begin();
}
