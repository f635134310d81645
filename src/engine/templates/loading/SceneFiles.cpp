#include "engine/templates/loading/SceneFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/base/RunState.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "engine/templates/Yaml.h"
#include "engine/templates/loading/Finish.h"
#include "engine/templates/loading/Merge.h"
#include "engine/templates/loading/ParsedForm.h"
#include "engine/templates/loading/ResourcePaths.h"

namespace SceneFiles {
namespace {

struct Library {
  std::map<std::string, SceneFile, std::less<>> loaded;
  std::vector<std::string> underWay;  // Each is waiting for the next, its base.
};

class UnderWay {
 public:
  explicit UnderWay(std::string_view path) { RunState<Library>().underWay.emplace_back(path); }
  ~UnderWay() { RunState<Library>().underWay.pop_back(); }
};

// From the form that pack wrote beside the file, when that is of this text.
SceneValue ReadWritten(const std::string& place, const std::string& yaml, const std::string& file) {
  if (const auto form = Files::Read(place + std::string(ParsedForm::kSuffix))) {
    if (auto written = ParsedForm::Read(*form, yaml, file)) return std::move(*written);
  }
  return ParseYaml(yaml, file);
}

// A folder's scene has the folder's name, by whichever path it is asked for.
std::string NameOf(std::string_view path) {
  if (path.ends_with("/scene")) path = path.substr(0, path.rfind('/'));
  return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace

const SceneFile* Load(std::string_view path) {
  auto& loaded = RunState<Library>().loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
  for (const char* ending : {".yaml", "/scene.yaml"}) {
    const auto place = Resources::Locate(path, ending);
    if (!place) continue;
    const std::string file = std::string(path) + ending;
    const auto yaml = Files::Read(*place);
    if (!yaml) throw SceneError(file + ":1: the file cannot be read");
    const UnderWay underWay(path);
    return &loaded.emplace(path, Build(ReadWritten(*place, *yaml, file), path)).first->second;
  }
  return nullptr;
}

const SceneFile& NamedBy(const SceneValue& path) {
  const auto& underWay = RunState<Library>().underWay;
  for (const std::string& candidate : ResourcePaths(path)) {
    if (std::ranges::count(underWay, candidate)) {
      path.Fail(fmt::format("a cycle of bases: {} -> {}", fmt::join(underWay, " -> "), candidate));
    }
    if (const SceneFile* scene = Load(candidate)) return *scene;
  }
  FailToFind(path, "scene");
}

SceneFile Parse(const std::string& yaml, std::string_view path, const std::string& file) {
  return Build(ParseYaml(yaml, file), path);
}

SceneFile Build(const SceneValue& written, std::string_view path) {
  SceneValue root;
  MergeNode(root, written);
  if (!written.Find("name"))
    root.Set("name", written.Derive(SceneValue::Kind::Scalar, NameOf(path)));
  return {root, std::make_shared<const SceneValue>(FinishNode(root))};
}

}  // namespace SceneFiles
