/*
 * Checks the YAML scenes by parsing them and building them with the engine's own templates, and
 * makes their parsed forms. CheckScenes goes through the tree first and then through the levels.
 * Each check runs by itself, so a SceneError ends only that check and becomes one fault, told in
 * terms of the source file. Templates are loaded by path and not from the tree in memory, so the
 * tree must have been written beforehand.
 */
#include "tools/pack/packer/Scenes.h"

#include "engine/templates/Template.h"
#include "engine/templates/Yaml.h"
#include "engine/templates/loading/ParsedForm.h"

namespace {

// The value that holds the text key, if the entry is one that has a key.
const SceneValue* TextKeyOf(const SceneValue& entry) {
  const bool isLabel = entry.key == "UILocalize" || entry.key == "UILocalizeWithNumber";
  // A label can be a map with its key inside, or have the key directly as its value. A map without
  // "key" gives null, and nothing is looked up.
  if (isLabel && entry.kind == SceneValue::Kind::Map) return entry.Find("key");
  return isLabel || entry.key == "textKey" ? &entry : nullptr;
}

// Visits the value and everything nested in it. The file that a value names must be a path of the
// tree, since at() throws otherwise; the fault then names the source of that resource.
void CheckTextKeys(const SceneValue& value, const ResourceTree& tree, const TextTable& texts) {
  const SceneValue* key = TextKeyOf(value);
  if (key && !key->text.empty())
    texts.CheckKey(key->text, tree.All().at(*key->file).path, key->line);
  for (const SceneValue& item : value.items) CheckTextKeys(item, tree, texts);
}

void CheckScene(const std::string& path, const ResourceTree& tree, const TextTable& texts) {
  CheckTextKeys(ParseYaml(tree.All().at(path).contents, path), tree, texts);
  // Their text keys have been checked by now; only the building is left out.
  if (path.starts_with("common/") || path.starts_with("pieces/")) return;
  const Template scene = Template::Load(path.substr(0, path.rfind('.')));
  CheckTextKeys(scene.Definition(), tree, texts);  // For those that shorthands add.
  scene.Validate();
}

void CheckLevel(const Level& level) {
  const Template written = Template::Load(level.ResourcePath() + "/scene");
  if (!written) return;  // Reported with the folder.
  const SceneValue* script = written.Definition().Find(level.Name());
  if (!script) written.Definition().Fail("expected the component " + level.Name() + " on the root");
  const SceneValue* id = script->Find("IDQuestion");
  const std::string number = std::to_string(level.number);
  // For level 9, an 'IDQuestion' of 9 passes and so does leaving it out, but 8 is a fault.
  if (id && id->text != number) id->FailExpecting(number + " or nothing for 'IDQuestion'");
  written.Validate();  // First, as its faults have the better lines.
  Template::Load(level.ResourcePath()).Validate();
}

}  // namespace

void CheckScenes(const ResourceTree& tree, const std::vector<Level>& levels, const TextTable& texts,
                 Faults& faults) {
  // Catches SceneError alone; other exceptions end the whole run of checks.
  const auto attempt = [&](const auto& check) {
    try {
      check();
    } catch (const SceneError& error) {
      faults.Add(tree.InSourceTerms(error.what()));
    }
  };
  for (const auto& entry : tree.All()) {
    const std::string& path = entry.first;
    const auto isItsCover = [&](const Level& level) { return path == level.CoverFile(); };
    if (!path.ends_with(".yaml") || std::ranges::any_of(levels, isItsCover)) continue;
    attempt([&] { CheckScene(path, tree, texts); });
  }
  for (const Level& level : levels) attempt([&] { CheckLevel(level); });
}

void AddParsedForms(ResourceTree& tree) {
  // The forms wait here so that the loop does not walk a map that grows beneath it. Each keeps the
  // path of its scene's source, so a fault in either leads to the same file.
  std::vector<std::pair<std::string, SourceFile>> forms;
  for (const auto& [path, file] : tree.All()) {
    if (!path.ends_with(".yaml")) continue;
    try {
      const std::string form = ParsedForm::Write(ParseYaml(file.contents, path), file.contents);
      forms.emplace_back(path + std::string(ParsedForm::kSuffix), SourceFile{file.path, form});
    } catch (const SceneError&) {
      // CheckScenes reports it.
    }
  }
  for (const auto& [path, form] : forms) tree.Add(path, form);
}
