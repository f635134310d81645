#pragma once

#include "engine/math/Affine.h"

// How a node's rectangle sits in its parent's. Lengths are in the parent's units.
struct RectTransform {
  // Two points of the parent, as fractions of its rectangle. Apart, they stretch the node.
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  // The node's origin, about which it turns and scales, as a fraction of its own rectangle.
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};  // From the anchors to the pivot.
  Vec2 sizeDelta{0};         // Added to the span between the anchors.
  Vec2 scale{1};
  float angle = 0;

  // The point of `parent` that `anchoredPosition` counts from.
  Vec2 AnchorIn(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
  }
  // The node's rectangle around its own origin.
  Rect RectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size * (1.f - pivot)};
  }
  Affine ToParent(const Rect& parent) const {
    return Affine::From(AnchorIn(parent) + anchoredPosition, angle, scale);
  }
};
