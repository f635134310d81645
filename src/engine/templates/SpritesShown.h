#pragma once

#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/templates/Template.h"

// The pictures that the images of a scene's nodes name, each once, in the order written. Those
// that scripts show later are not among them.
std::vector<Sprite> SpritesShown(const Template& scene);

// The pictures that the scene's other fields name, which its scripts show later, each once.
std::vector<Sprite> SpritesHeld(const Template& scene);
