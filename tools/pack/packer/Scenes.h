#pragma once

#include <vector>

#include "tools/pack/packer/Levels.h"
#include "tools/pack/packer/TextTable.h"

// Builds every scene of the written tree in the running engine, and looks up the text keys that it
// uses. Those under common/ and pieces/ may link and call outwards, so they are built only as part
// of the scenes that use them.
void CheckScenes(const ResourceTree& tree, const std::vector<Level>& levels, const TextTable& texts,
                 Faults& faults);

// Adds beside each scene that parses the form that the game reads in its place.
void AddParsedForms(ResourceTree& tree);
