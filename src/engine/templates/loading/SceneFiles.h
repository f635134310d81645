#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/SceneValue.h"

// A scene file's root node, in the two forms that are needed.
struct SceneFile {
  SceneValue merged;                           // With its bases: for scenes that build on it.
  std::shared_ptr<const SceneValue> finished;  // For building nodes.
};

// Reads scenes, and keeps those used lately, so that a scene is seldom read twice in a run. All of
// these throw SceneError.
namespace SceneFiles {

// Null when there is no such resource. Valid until the next load.
const SceneFile* Load(std::string_view path);
// The scene that a value of another scene names. Valid until the next load.
const SceneFile& NamedBy(const SceneValue& path);
// `file` is what faults name and what paths start from; the last part of `path` names the root.
SceneFile Parse(const std::string& yaml, std::string_view path, const std::string& file);
// The same from what ParseYaml gave.
SceneFile Build(const SceneValue& written, std::string_view path);

}  // namespace SceneFiles
