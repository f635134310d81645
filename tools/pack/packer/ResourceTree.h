#pragma once

#include <map>
#include <string>

#include "tools/pack/packer/Faults.h"
#include "tools/pack/packer/SourceTree.h"

// The tree that is being built: for each of its paths, the contents and where they came from.
class ResourceTree {
 public:
  explicit ResourceTree(Faults& faults) : faults_(faults) {}

  // Two different files at one path are a fault.
  void Add(const std::string& path, const SourceFile& file);
  const std::map<std::string, SourceFile>& All() const { return files_; }
  // Turns "resource:line: problem" into "source:line: problem".
  std::string InSourceTerms(const std::string& fault) const;
  // Touches only the files that differ, and removes those that are not of the tree.
  void WriteTo(const std::string& folder) const;

 private:
  Faults& faults_;
  std::map<std::string, SourceFile> files_;
};
