#pragma once

#include "engine/draw/DrawList.h"

// The scene as it stands, with the overlay on top. What cannot be seen is left out.
DrawList DrawScene();
