/*
 * Finds which graphic of one canvas lies under a screen point, by narrowing the scene's shared hit
 * test to that canvas. Raycast relies on the canvas that Awake took from the node, and adds
 * nothing without one.
 */
#include "ui/graphics/WWGraphicRaycaster.h"

#include "engine/host/Application.h"
#include "engine/widgets/HitTest.h"

REGISTER_COMPONENT(WWGraphicRaycaster);

Camera* WWGraphicRaycaster::eventCamera() {
  if (!TargetCamera && canvas) TargetCamera = canvas->EventCamera();
  return TargetCamera;
}

std::optional<PlacedGraphic> WWGraphicRaycaster::GetGraphicCanvasRenderer(const Graphic* graphic) {
  // Walks the scene on each call until it meets the graphic, so the cost grows with the scene.
  for (const PlacedGraphic& placed : WalkScene()) {
    if (placed.graphic == graphic) return placed;
  }
  return std::nullopt;
}

Graphic* WWGraphicRaycaster::Raycast2(Vec2 pointerPosition) const {
  return HitTest(pointerPosition, [this](Graphic& graphic) {
    // A graphic under a canvas nested in this one belongs to the nested canvas and is passed over.
    return graphic.node()->GetInParent<Canvas>() == canvas;
  });
}

void WWGraphicRaycaster::Raycast(Vec2 screenPosition,
                                 std::vector<RaycastResult>& resultAppendList) {
  // Clamping leaves a point unchanged only within the screen, edges included: at a width of 1080,
  // x = 1080 passes and 1081 does not.
  const bool onScreen =
      glm::clamp(screenPosition, Vec2(0), Application::ScreenSize()) == screenPosition;
  const Graphic* top = canvas && onScreen ? Raycast2(screenPosition) : nullptr;
  if (!top) return;
  resultAppendList.push_back({.gameObject = top->node(),
                              .module = this,
                              .index = static_cast<int>(resultAppendList.size()),
                              .depth = GetGraphicDepth(top),
                              .sortingLayer = canvas->sortingLayer,
                              .sortingOrder = canvas->sortingOrder,
                              .screenPosition = screenPosition});
}
