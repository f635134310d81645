#pragma once

#include <filesystem>
#include <set>

// Replaces several entries of a folder as one step, which also holds against a kill or a power cut.
//
// A journal that names the entries is written first. Each old entry is then moved aside and its
// successor moved in. Retiring the journal is the commit: while it exists, RollBack undoes the
// moves.
class FolderSwap {
 public:
  using Path = std::filesystem::path;

  // `work` is the swap's own folder, on the file system of `target`.
  FolderSwap(Path target, Path work) : target_(std::move(target)), work_(std::move(work)) {}

  // Where the caller lays out the new entries, under the names that they are to have.
  Path Staging() const { return work_ / "new"; }

  // `entries` are files or whole folders, relative to the target. One that is not staged is
  // removed. After an exception, call RollBack.
  void Apply(const std::set<Path>& entries) const;
  // Undoes a swap that has not committed, and clears the work folder. It may itself be cut short
  // and run again. Throws on failure.
  void RollBack() const;

 private:
  Path Journal() const { return work_ / "journal"; }
  Path Aside(const Path& entry) const { return work_ / "old" / entry; }

  Path target_;
  Path work_;
};
