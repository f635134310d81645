#pragma once

#include "engine/scene/Node.h"

enum class TypeZoom { All, OnlyZoomIn, OnlyZoomOut };
SCENE_ENUM(TypeZoom, All, OnlyZoomIn, OnlyZoomOut);

// Scales its node with a pinch. The `pinch:` shorthand tells it when a finger is on the node.
class ZoomObject : public Component {
 public:
  void Start() override { isCanZoom = true; }
  void Update() override;
  void EnterInObject(bool isEnter) { isEnterInObject = isZooming = isEnter; }

  float scaleFactor = 0.5f;  // Change of scale for each screen pixel that the fingers part.
  float minScale = 0.6f;
  float maxScale = 2;
  bool isCanZoom = false;
  bool isZooming = false;

 private:
  TypeZoom typeZoom = TypeZoom::All;
  bool isEnterInObject = false;
  bool isPinched_ = false;  // Until a finger lifts: parting fingers soon leave a small node.

  SCENE_FIELDS(typeZoom, scaleFactor, minScale, maxScale);
  SCENE_METHODS(EnterInObject);
};
