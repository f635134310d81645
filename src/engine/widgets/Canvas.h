#pragma once

#include "engine/widgets/Camera.h"

// What keeps its reference size when the screen has another shape. With Expand, all of the
// reference rectangle fits.
enum class CanvasMatch { Expand, Width, Height };
SCENE_ENUM(CanvasMatch, Expand, Width, Height);

// From the back.
enum class SortingLayer { Default, GUI, Overlay };
SCENE_ENUM(SortingLayer, Default, GUI, Overlay);

// Only what lies under a canvas is drawn and touched. The outermost canvas places, sizes and scales
// its node to cover its camera's view, from Awake on. One further in only lifts its part of the
// tree to another place in the drawing order. Without any camera, world units are screen pixels.
class Canvas : public Component {
 public:
  Canvas* RootCanvas();
  // The camera that it is seen by: the root canvas's `worldCamera`, or else the main camera.
  Camera* EventCamera();
  Affine WorldToScreen();
  // The outermost places, sizes and scales its node to cover its camera's view, as it does from
  // Awake on. A tree that has not woken yet may be placed so ahead, to be drawn ahead.
  void CoverView();

  void Awake() override { CoverView(); }
  void OnEnable() override { CoverView(); }
  void LateUpdate() override { CoverView(); }

  int sortingOrder = 0;  // Within the layer. Equal canvases are drawn in the order of the tree.
  SortingLayer sortingLayer = SortingLayer::Default;
  OptionalRef<Camera> worldCamera;
  Vec2 referenceResolution{720, 1280};
  CanvasMatch match = CanvasMatch::Expand;

  SCENE_FIELDS(sortingOrder, sortingLayer, worldCamera, referenceResolution, match);
};

// Where `object` is on the screen, in screen pixels, through the camera of its canvas.
Affine LocalToScreen(const SceneObject* object);
