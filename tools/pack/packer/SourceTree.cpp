/*
 * Reads the project's folders into memory once and answers lookups from a list sorted by path. The
 * constructor reads first and sorts last, and both Find and Under rely on that order for their
 * binary search. The pointers that they return lead into the list, so they are good only as long
 * as the tree is. SourceFile works out positions within the contents of one file.
 */
#include "tools/pack/packer/SourceTree.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/storage/Files.h"

int SourceFile::LineAt(size_t offset) const {
  return 1 + std::count(contents.begin(), contents.begin() + offset, '\n');
}

std::vector<size_t> SourceFile::Occurrences(std::string_view word) const {
  const std::string_view commentMark = path.ends_with(".yaml") ? " # " : " // ";
  std::vector<size_t> offsets;
  for (size_t at = contents.find(word); at != contents.npos; at = contents.find(word, at + 1)) {
    // On the first line rfind gives npos, and adding 1 wraps that to 0, the start of the file.
    const size_t lineStart = contents.rfind('\n', at) + 1;
    const std::string before = " " + contents.substr(lineStart, at - lineStart);
    if (before.find(commentMark) == before.npos) offsets.push_back(at);
  }
  return offsets;
}

SourceTree::SourceTree(std::string root) : root_(std::move(root)) {
  for (const char* folder : {"resources", "levels", "src"}) {
    if (std::filesystem::is_directory(root_ + "/" + folder)) ReadFolder(folder);
  }
  std::ranges::sort(files_, {}, &SourceFile::path);
}

void SourceTree::ReadFolder(const std::string& folder) {
  inputs_.push_back(root_ + "/" + folder);
  for (const auto& entry : std::filesystem::directory_iterator(root_ + "/" + folder)) {
    const std::string name = entry.path().filename();
    if (name.starts_with('.') || name.ends_with('~')) continue;
    const std::string path = folder + "/" + name;
    if (entry.is_directory()) {
      ReadFolder(path);
    } else if (auto contents = Files::Read(entry.path())) {
      files_.push_back({path, std::move(*contents)});
      inputs_.push_back(entry.path());
    } else {
      throw std::runtime_error(path + " cannot be read");
    }
  }
}

const SourceFile* SourceTree::Find(std::string_view path) const {
  const auto found = std::ranges::lower_bound(files_, path, std::less<>(), &SourceFile::path);
  return found != files_.end() && found->path == path ? &*found : nullptr;
}

std::vector<const SourceFile*> SourceTree::Under(std::string_view folder) const {
  std::vector<const SourceFile*> files;
  // Sorting puts all paths with the same beginning side by side, so the run starts at the first
  // path not less than `folder` and ends at the first that lacks it.
  auto file = std::ranges::lower_bound(files_, folder, std::less<>(), &SourceFile::path);
  for (; file != files_.end() && file->path.starts_with(folder); ++file) files.push_back(&*file);
  return files;
}
