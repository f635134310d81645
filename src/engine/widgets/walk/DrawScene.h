#pragma once

#include "engine/draw/DrawList.h"

class Node;

// The scene as it stands, with the overlay on top. What cannot be seen is left out.
DrawList DrawScene();

// Has the next list carry ahead what `node` will show once its own scale is `scale`, so that the
// painters rasterise its pictures and texts at those sizes before they are needed: something that
// grows into place then finds them ready when it comes to rest.
void DrawAhead(Node& node, Vec2 scale);
