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

// About the scenes of a few screens and levels. A level's scene is seldom needed again, and each
// one read would otherwise stay until the end of the run.
constexpr size_t kValuesKept = 60'000;

struct Kept {
  SceneFile scene;
  size_t values = 0;  // In both of its forms: what it costs to keep.
  uint64_t lastUsed = 0;
};

struct Library {
  std::map<std::string, Kept, std::less<>> loaded;
  size_t values = 0;
  uint64_t uses = 0;
  std::vector<std::string> underWay;  // Each is waiting for the next, its base.

  // Only between loads, since one under way holds on to the scenes of its bases.
  void ForgetLeastUsed() {
    while (values > kValuesKept && underWay.empty()) {
      const auto oldest = std::ranges::min_element(
          loaded, {}, [](const auto& entry) { return entry.second.lastUsed; });
      values -= oldest->second.values;
      loaded.erase(oldest);
    }
  }
};

size_t ValuesIn(const SceneValue& value) {
  size_t count = 1;
  for (const SceneValue& item : value.items) count += ValuesIn(item);
  return count;
}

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
  Library& library = RunState<Library>();
  if (const auto found = library.loaded.find(path); found != library.loaded.end()) {
    found->second.lastUsed = ++library.uses;
    return &found->second.scene;
  }
  for (const char* ending : {".yaml", "/scene.yaml"}) {
    const auto place = Resources::Locate(path, ending);
    if (!place) continue;
    const std::string file = std::string(path) + ending;
    const auto yaml = Files::Read(*place);
    if (!yaml) throw SceneError(file + ":1: the file cannot be read");
    Kept kept;
    {
      const UnderWay underWay(path);
      kept.scene = Build(ReadWritten(*place, *yaml, file), path);
    }
    library.ForgetLeastUsed();
    kept.values = ValuesIn(kept.scene.merged) + ValuesIn(*kept.scene.finished);
    kept.lastUsed = ++library.uses;
    library.values += kept.values;
    return &library.loaded.emplace(path, std::move(kept)).first->second.scene;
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
