#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "game/interaction/DragUI.h"

// A hole of the lawn, out of which the puppy looks.
class Level_217_Ground : public Component {
 public:
  void Start() override;

  // Swells for a moment, as the hole that another has just joined.
  void Scale();
  // Still there: it takes touches and may be joined.
  bool IsOpen() const { return Group()->interactable; }
  // Goes into `other`: it stops, moves onto it and is no longer seen or touched.
  void MergeInto(const Level_217_Ground* other);

  Ref<Node> contentDog;
  Ref<DragUI> dragUI;

 private:
  static constexpr float kSwell = 0.2f, kSwellSeconds = 0.2f;

  // Taken when first needed, which may come before this component's first frame.
  CanvasGroup* Group() const { return node()->Get<CanvasGroup>(); }

  float startScale = 1;

  SCENE_FIELDS(contentDog, dragUI);
  SCENE_METHODS(Scale);
};
