#pragma once

#include <vector>

#include "engine/controls/PointerHandler.h"
#include "engine/motion/Tween.h"
#include "game/interaction/DragUI.h"

// Keeps a dragged node inside the rectangles of `areas`, as a canoe stays in its bottle: the node's
// own rectangle, scaled as it is, never leaves their union, whether it is dragged or pinched. It
// rests against the nearest wall, and `onBump` runs each time a drag first presses it there. An
// area that the node is too big for is passed over, so a narrow neck lets only a small thing in.
// Once its drag is switched off it is free, so that a script may carry it out.
//   KeptInside: {areas: [bottle/body, bottle/neck], onBump: self.Rock}
class KeptInside : public Component {
 public:
  void Start() override { drag_ = node()->Get<DragUI>(); }
  void LateUpdate() override;

 private:
  std::vector<Ref<Node>> areas;
  Event<> onBump;
  DragUI* drag_ = nullptr;
  bool touching_ = false;  // Against a wall, with no room to spare that way.

  SCENE_FIELDS(areas, onBump);
};

// Takes a thing that may be picked up, but belongs where it stands, back to where it stood when
// the level began, gliding from wherever the finger lets it go; `onHome` runs once it is back. Put
// it beside a `drag:` that leaves the node where it is dropped (the default mode, not
// ComeBackFirstPos). A new drag, or the drag being switched off so that a script may carry the
// thing off, stops the glide.
//   - {name: pack, Image: pack/backpack, drag: {}, GlidesHome: {onHome: self.Rock}, Wiggle: {}}
class GlidesHome : public PointerHandler {
 public:
  void Start() override;
  void Update() override;
  bool Handles(PointerEventType type) const override;
  void OnPointer(const PointerEvent& event) override;

 private:
  bool MayMove() const { return !drag_ || drag_->isCanActive; }

  float seconds = 0.3f;
  Event<> onHome;
  DragUI* drag_ = nullptr;
  Vec2 home_{0};  // Its local position.
  Tween glide_;

  SCENE_FIELDS(seconds, onHome);
};
