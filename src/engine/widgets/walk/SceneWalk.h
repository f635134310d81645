#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/Graphic.h"

// What a node takes over from the canvases, groups and masks at and above it.
struct Surroundings {
  Rect rect;        // The node's own.
  Affine toScreen;  // From the node's units.
  float alpha = 1;
  bool blocksRaycasts = true;
  std::optional<DrawClip> clip;
  std::pair<int, int> sorting;  // Layer, then order.
};

struct PlacedGraphic : Surroundings {
  Graphic* graphic;
};

// The enabled graphics on all canvases, from back to front. Drawing and touching both go by this
// list, so they cannot disagree. It is good until the end of the frame.
std::vector<PlacedGraphic> WalkScene();

// The enabled graphics at and below an active node as they would be with its own scale at
// `scale`, in no particular order, and whatever the groups and masks above it do.
std::vector<PlacedGraphic> WalkAtScale(const Node& node, Vec2 scale);

// The enabled graphics of a tree that has not woken yet, as they would be once it wakes as a child
// of `parent` with its root's scale at `scale`, in no particular order; or, with no parent, as a
// root on a canvas of its own. The tree's own root counts as active; below it, the nodes that are
// inactive are left out.
std::vector<PlacedGraphic> WalkAsleep(const Node& root, const Node* parent, Vec2 scale);

// The graphics at and below an active node that do not show now, being disabled or clear, or under
// a node switched off or a group faded out, as they would be if they were shown, in no particular
// order: what a scene holds for its scripts to show later.
std::vector<PlacedGraphic> WalkHidden(const Node& node);

// Its place in that list: higher is on top. -1 when it is not drawn.
int DrawDepth(const Graphic* graphic);
