/*
 * Gathers the sources into a tree in memory, adds what is generated from them, and writes it out.
 * An engine is then started on the written tree for the checks, and a second writing adds the
 * table of picture sizes, which can only be measured by then. Problems collect in one Faults
 * object along the way and do not stop the work.
 */
#include "tools/pack/packer/Pack.h"

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resources/StatedSizes.h"
#include "engine/storage/TempFolder.h"
#include "tools/pack/packer/Levels.h"
#include "tools/pack/packer/Pictures.h"
#include "tools/pack/packer/Scenes.h"
#include "tools/pack/packer/TextTable.h"

namespace {

bool IsCode(const SourceFile& file) {
  return file.path.ends_with(".cpp") || file.path.ends_with(".h");
}

// Adds the texts to the table and the other resources to the tree.
void Gather(const SourceTree& sources, const std::vector<Level>& levels, ResourceTree& tree,
            TextTable& texts) {
  for (const SourceFile* file : sources.Under("resources/")) {
    if (file->path.starts_with("resources/texts/")) {
      texts.AddShared(*file);
    } else {
      tree.Add(file->PathBelow("resources/"), *file);
    }
  }
  const auto addFolder = [&](const std::string& folder, const std::string& destination) {
    for (const SourceFile* file : sources.Under(folder)) {
      const std::string path = file->PathBelow(folder);
      // Code, walkthroughs and the folder's own texts.yaml stay out of the tree; the texts reach
      // the game through the language table instead.
      if (IsCode(*file) || path == "texts.yaml" || path.ends_with(".play")) continue;
      tree.Add(destination + "/" + path, *file);
    }
  };
  addFolder("levels/common/", "common");
  if (const SourceFile* file = sources.Find("levels/common/texts.yaml")) texts.AddShared(*file);
  for (const Level& level : levels) {
    addFolder(level.folder, level.ResourcePath());
    if (const SourceFile* file = sources.Find(level.folder + "texts.yaml")) {
      // The number goes along because these texts belong to one level, unlike the shared ones.
      texts.AddLevel(*file, level.number);
    }
  }
}

}  // namespace

PackResult Pack(const PackOptions& options) {
  Faults faults;
  const SourceTree sources(options.sourceDir);
  const std::vector<Level> levels = FindLevels(sources, faults);
  ResourceTree tree(faults);
  TextTable texts(faults);
  Gather(sources, levels, tree, texts);

  std::vector<const SourceFile*> code = sources.Under("");
  std::erase_if(code, [](const SourceFile* file) { return !IsCode(*file); });
  for (const SourceFile* file : code) texts.CheckKeysInCode(*file);
  // Comes after Gather, since it also searches the gathered pictures, scenes and JSON files for
  // names of pack pictures.
  AddPackPictures(options.picturePack, code, tree, faults);
  // Needs the levels' scene.yaml files in the tree, as a level without one gets no cover.
  AddLevelResources(levels, tree);
  tree.Add("LanguageCfg.json", {"resources/texts", texts.Json()});
  AddParsedForms(tree);
  // The host below reads its resources from this folder, so they must be on disk before the engine
  // starts.
  tree.WriteTo(options.outputDir);

  const TempFolder dataFolder;
  HeadlessHost host(
      {.dataDir = dataFolder.Path(), .resourceDir = options.outputDir, .offline = true});
  const Engine engine(host);
  CheckPictures(tree, faults);
  CheckScenes(tree, levels, texts, faults);
  // Measured in the tree as written, which the first writing left without an old table.
  tree.Add(std::string(StatedSizes::kFile), {"the pictures' stated sizes", StatedSizesOf(tree)});
  tree.WriteTo(options.outputDir);

  // The faults are copied here, after the last check that can add one.
  PackResult result{faults.All(), sources.Inputs()};
  // The pack is named by an option of its own, so it is added to the inputs by hand; a changed
  // pack then makes the build run this again.
  result.inputs.push_back(options.picturePack);
  return result;
}
