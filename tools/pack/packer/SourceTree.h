#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SourceFile {
  std::string path;  // From the project's folder.
  std::string contents;

  std::string PathBelow(std::string_view folder) const { return path.substr(folder.size()); }
  int LineAt(size_t offset) const;
  // Where `word` stands in the contents, other than in a comment of C++ or YAML.
  std::vector<size_t> Occurrences(std::string_view word) const;
};

// The files below resources/, levels/ and src/, in the order of their paths. Hidden files and
// editors' backups are left out.
class SourceTree {
 public:
  explicit SourceTree(std::string root);

  const SourceFile* Find(std::string_view path) const;
  // `folder` ends with a slash.
  std::vector<const SourceFile*> Under(std::string_view folder) const;
  // Full paths, with the folders, whose times tell when a file comes or goes.
  const std::vector<std::string>& Inputs() const { return inputs_; }

 private:
  void ReadFolder(const std::string& folder);

  std::string root_;
  std::vector<SourceFile> files_;
  std::vector<std::string> inputs_;
};
