#pragma once

#include <string>
#include <vector>

struct PackOptions {
  std::string sourceDir;    // Holds resources/, levels/ and src/.
  std::string picturePack;  // An Iconify JSON file.
  std::string outputDir;
};

struct PackResult {
  std::vector<std::string> faults;  // Each reads "file:line: problem", with a file of the sources.
  std::vector<std::string> inputs;  // The files and folders on which the tree depends.
};

// Brings the resource tree up to date, faulty or not, and checks it. It runs an engine of its own.
// Throws when a file cannot be read or written.
PackResult Pack(const PackOptions& options);
