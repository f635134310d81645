/*
 * Finds the level folders among the sources, then makes from them the table of levels and a small
 * covering scene for each. The levels' own files must be in the tree before the covers are added.
 */
#include "tools/pack/packer/Levels.h"

#include <fmt/format.h>

#include <set>

namespace {

std::set<std::string> LevelFolderNames(const SourceTree& sources) {
  std::set<std::string> names;
  for (const SourceFile* file : sources.Under("levels/")) {
    const std::string path = file->PathBelow("levels/");
    // A file directly in levels/ has no slash left in its path and names no level.
    if (const size_t slash = path.find('/'); slash != path.npos)
      names.insert(path.substr(0, slash));
  }
  names.erase("common");
  return names;
}

}  // namespace

std::vector<Level> FindLevels(const SourceTree& sources, Faults& faults) {
  std::vector<Level> levels;
  for (const std::string& name : LevelFolderNames(sources)) {
    const std::string folder = "levels/" + name + "/";
    // Three digits each make the set's text order the numeric order too; "009" becomes level 9.
    if (name.size() != 3 || name.find_first_not_of("0123456789") != name.npos) {
      faults.Add(folder, 1, "expected a level's number of three digits as the folder's name");
      continue;
    }
    for (const char* file : {"scene.yaml", "texts.yaml", "walkthrough.play"}) {
      // The level is still listed, so that its other faults come to light in the same run.
      if (!sources.Find(folder + file)) faults.Add(folder + file, 1, "every level needs this file");
    }
    levels.push_back({std::stoi(name), folder});
  }
  return levels;
}

void AddLevelResources(const std::vector<Level>& levels, ResourceTree& tree) {
  std::vector<std::string> rows;
  for (const Level& level : levels) {
    // The ID is the place in the list, not the level's number: folders 001 and 009 get the IDs 1
    // and 2.
    rows.push_back(
        fmt::format(R"({{"ID": "{}", "NAME_LEVEL": "{}"}})", rows.size() + 1, level.Name()));
    if (!tree.All().contains(level.ResourcePath() + "/scene.yaml")) continue;
    // Doubled braces print as single ones, so level 9 gives {base: Level_9/scene, Level_9:
    // {IDQuestion: 9}}.
    const std::string scene =
        fmt::format("{{base: {0}/scene, {0}: {{IDQuestion: {1}}}}}\n", level.Name(), level.number);
    tree.Add(level.CoverFile(), {level.folder + "scene.yaml", scene});
  }
  tree.Add("LevelCfg.json",
           {"levels", fmt::format("{{\"datas\": [\n{}\n]}}\n", fmt::join(rows, ",\n"))});
}
