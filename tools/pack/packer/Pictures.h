#pragma once

#include <string>
#include <vector>

#include "tools/pack/packer/ResourceTree.h"

// Adds each "pack/NAME" that the code or a resource mentions, from the picture pack in `packFile`.
void AddPackPictures(const std::string& packFile, const std::vector<const SourceFile*>& code,
                     ResourceTree& tree, Faults& faults);

// Has the running engine read each of the project's own pictures.
void CheckPictures(const ResourceTree& tree, Faults& faults);

// What each picture of the tree, the pack's included, states as its size, in the form of the
// resource StatedSizes::kFile.
std::string StatedSizesOf(const ResourceTree& tree);
