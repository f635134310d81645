/*
 * Searches from the executable's own folder rather than the working directory, so it makes no
 * difference where the program is started from; the first folder that exists wins.
 */
#include "engine/resources/ResourceFolder.h"

#include <filesystem>
#include <stdexcept>

std::string FindResourceFolder() {
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const char* relative : {"resources", "../share/sideways/resources"}) {
    const auto folder = programFolder / relative;
    if (std::filesystem::is_directory(folder)) return folder.lexically_normal();
  }
  throw std::runtime_error("the game's resources are missing from " + programFolder.string());
}
