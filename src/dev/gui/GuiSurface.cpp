/*
 * Gathers the passes that tools request during a frame and turns them into draw items once, in
 * LateUpdate; Draw only replays the stored items, moved from screen to local space. The first
 * request builds the node with its canvas, touch blocker and input, and later ones reuse it.
 */
#include "dev/gui/GuiSurface.h"

#include <utility>

#include "dev/gui/GuiInput.h"
#include "engine/base/RunState.h"
#include "engine/controls/TouchBlocker.h"
#include "engine/widgets/Canvas.h"

namespace {

constexpr int kSortingOrder = 90;

}  // namespace

GuiSurface& GuiSurface::Instance() {
  Ref<GuiSurface>& surface = RunState<Ref<GuiSurface>>();
  if (surface) return *surface;
  Node* node = Node::Create("[GUI]");
  auto* canvas = node->Add<Canvas>();
  canvas->sortingLayer = SortingLayer::Overlay;
  canvas->sortingOrder = kSortingOrder;
  node->Add<TouchBlocker>();
  surface = node->Add<GuiSurface>();
  surface->input_ = node->Add<GuiInput>();
  return *surface;
}

void GuiSurface::ShowModal(Modal layer, GuiContext::Pass pass) {
  Instance().modals_[layer] = std::move(pass);
}

void GuiSurface::ShowOverlay(GuiContext::Pass pass) {
  Instance().overlays_.push_back(std::move(pass));
}

void GuiSurface::LateUpdate() {
  // Taking the requests out empties both lists, so a tool that stops asking is gone in the next
  // frame.
  const auto modals = std::exchange(modals_, {});
  isModal_ = !modals.empty();
  input_->Feed();
  // The map is sorted by Modal, so its last entry is the foremost: DeveloperPanel wins over
  // LogViewer.
  items_ =
      context_.Frame(isModal_ ? modals.rbegin()->second : nullptr, std::exchange(overlays_, {}));
  input_->FollowTextFocus();
}

void GuiSurface::Draw(Painter& painter, const Rect&) {
  const Affine fromScreen = LocalToScreen(this).Inverse();
  for (DrawItem item : items_) {
    item.toScreen = fromScreen;
    painter.Add(std::move(item));
  }
}
