/*
 * Works out the image's depth afresh on each call.
 */
#include "ui/graphics/WWImage.h"

#include "engine/widgets/walk/SceneWalk.h"

REGISTER_COMPONENT(WWImage);

int WWImage::depth() const { return DrawDepth(this); }
