#pragma once

#include "engine/draw/DrawList.h"

class Node;

// The scene as it stands, with the overlay on top. What cannot be seen is left out.
DrawList DrawScene();

// Has the next list carry ahead what `node` will show once its own scale is `scale`, so that the
// painters rasterise its pictures and texts at those sizes before they are needed: something that
// grows into place then finds them ready when it comes to rest.
void DrawAhead(Node& node, Vec2 scale);

// Has the next lists carry ahead, a few at a time, what the graphics at and below `node` that do
// not show would show once shown (see WalkHidden), at their sizes then: what a scene holds for its
// scripts to show later is then rasterised before they show it.
void DrawAheadHidden(Node& node);

// The same for a tree that has not woken yet, as it will show once it wakes as a child of `parent`
// with its root's scale at `scale`: what a scene will look like as it starts, while it is built
// apart from the running one only to be looked at. The animators that play as it wakes are taken
// at their first pose, and what they change is drawn at rest too. Its items are taken at once, so
// the tree may go.
void DrawAheadAsleep(Node& root, const Node& parent, Vec2 scale);
// The same for a tree that will wake as a root on a canvas of its own, placed as the canvas will
// place it.
void DrawAheadAsleepRoot(Node& root);

// Has the next list carry `sprites` ahead as a script will show them in place of the pictures of
// `node`'s images: each as the largest image at or below `node` that shows a picture of its native
// size would show it, a little larger so that the frame that shows it finds a size to stand in for
// it; or else at its own size in `node`'s units, turned as it is.
void DrawAheadPictures(Node& node, const std::vector<Sprite>& sprites);

// The same for pictures `width` units wide in `node`'s own, at their own shape.
void DrawAheadPictures(const Node& node, const std::vector<Sprite>& sprites, float width);
