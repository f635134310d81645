#pragma once

#include <string>

// Puts the save that lies in `unpackedFolder` in the place of the local one, and opens the game's
// stores again. When it throws, the old save is whole; after a kill it is so from the next start.
void RestoreSave(const std::string& unpackedFolder);
