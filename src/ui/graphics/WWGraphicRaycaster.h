#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/walk/SceneWalk.h"

class WWGraphicRaycaster;

struct RaycastResult {
  Ref<Node> gameObject;
  Ref<WWGraphicRaycaster> module;
  int index;  // In the list that it was added to.
  int depth;
  SortingLayer sortingLayer;
  int sortingOrder;
  Vec2 screenPosition;
};

// Finds the one topmost graphic of its node's canvas under a pointer, by the same hit test that
// fingers go through.
class WWGraphicRaycaster : public Component {
 public:
  void Awake() override { canvas = node()->Get<Canvas>(); }

  // Appends one result or none.
  void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& resultAppendList);
  // The canvas's camera, which is kept once there is one.
  Camera* eventCamera();

  // Higher is on top; -1 when it is not drawn.
  static int GetGraphicDepth(const Graphic* graphic) { return DrawDepth(graphic); }
  // How the graphic is placed, faded and clipped; nothing when it is not drawn.
  static std::optional<PlacedGraphic> GetGraphicCanvasRenderer(const Graphic* graphic);

  OptionalRef<Camera> TargetCamera;

  SCENE_FIELDS(TargetCamera);

 private:
  Graphic* Raycast2(Vec2 pointerPosition) const;

  Ref<Canvas> canvas;
};
