#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/Graphic.h"

// A slanted band of its `color` that sweeps once, from left to right, over the graphics that come
// before it on its node. On a text or a plain shape it keeps to the outline.
class Shine : public Graphic {
 public:
  Shine();

  // Begins anew. `onComplete` is not called if the sweep is cut short.
  void Play(std::function<void()> onComplete = {});
  bool IsPlaying() const { return elapsed_.has_value(); }

  void LateUpdate() override;
  void OnDisable() override { elapsed_.reset(); }
  void Draw(Painter& painter, const Rect& rect) override;

  float duration = 1;  // Seconds.
  float width = 0.2f;  // Of the band, as a share of the graphic's.
  bool unscaledTime = true;

  SCENE_FIELDS(duration, width, unscaledTime);

 private:
  std::optional<float> elapsed_;
  std::function<void()> onComplete_;
};
