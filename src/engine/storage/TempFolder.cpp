/*
 * mkdtemp creates the folder and writes its unique name over the X's in path_, which the
 * destructor removes.
 */
#include "engine/storage/TempFolder.h"

#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "sideways-XXXXXX") {
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
