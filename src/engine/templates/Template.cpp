/*
 * Hands out templates, which share one parsed definition, and builds copies from them through
 * TreeBuilder. A copy is either released into the scene, awake or asleep, or kept inside a
 * SceneCopy that owns its builder. Validate builds and discards copies instead, while ReadField
 * adds to its list the scenes that it meets on the way.
 */
#include "engine/templates/Template.h"

#include <algorithm>

#include "engine/base/RunState.h"
#include "engine/templates/building/TreeBuilder.h"
#include "engine/templates/loading/SceneFiles.h"

namespace {

// The scenes that a running Validate has met: its own, and those that fields name.
struct Validation {
  // Empty when no Validate is running, which is how ReadField knows not to record anything.
  std::vector<std::shared_ptr<const SceneValue>> scenes;
};

// If Build throws, Release is not reached, so the builder still owns the nodes made so far and
// frees them when it is destroyed.
Node* BuildAndWake(TreeBuilder&& builder, Node* parent, bool wake = true) {
  builder.Build(parent);
  return builder.Release(wake);
}

}  // namespace

Template Template::Load(std::string_view path) {
  const SceneFile* file = SceneFiles::Load(path);
  return file ? Template(file->finished) : Template();
}

Template Template::Parse(const std::string& yaml, std::string_view path) {
  return Template(SceneFiles::Parse(yaml, path, std::string(path) + ".yaml").finished);
}

Node* Template::Instantiate(Node* parent) const {
  if (!root_) throw SceneError("an empty template cannot be built");
  return BuildAndWake(TreeBuilder(root_), parent);
}

SceneCopy::SceneCopy(std::unique_ptr<TreeBuilder> builder) : builder_(std::move(builder)) {}
SceneCopy::SceneCopy(SceneCopy&&) noexcept = default;
// Defined here because the header only declares TreeBuilder, and deleting one needs the full type.
SceneCopy::~SceneCopy() = default;

Node& SceneCopy::Root() const { return builder_->Root(); }

SceneCopy Template::BuildAsleep() const {
  if (!root_) throw SceneError("an empty template cannot be built");
  auto builder = std::make_unique<TreeBuilder>(root_);
  builder->Build(nullptr);
  return SceneCopy(std::move(builder));
}

Node* Template::InstantiateAsleep(Node* parent) const {
  if (!root_) throw SceneError("an empty template cannot be built");
  return BuildAndWake(TreeBuilder(root_), parent, false);
}

void Template::Validate() const {
  if (!root_) throw SceneError("an empty template cannot be checked");
  auto& scenes = RunState<Validation>().scenes;
  scenes = {root_};
  try {
    // Goes by index because Build reads Template fields, whose ReadField may append to this vector
    // and so invalidate iterators.
    for (size_t i = 0; i < scenes.size(); ++i) TreeBuilder(scenes[i]).Build(nullptr);
  } catch (...) {
    scenes.clear();
    throw;
  }
  scenes.clear();
}

Node* Instantiate(const SceneObject* original, Node* parent) {
  if (!original) ThrowEmptyRef();
  const auto& origin = original->node()->origin;
  if (!origin)
    throw SceneError("'" + original->Name() + "' is not from a scene, so it has no copy");
  return BuildAndWake(TreeBuilder(origin), parent);
}

void ReadField(const FieldSource& source, Template& field) {
  field = Template(SceneFiles::NamedBy(source.Value()).finished);
  auto& scenes = RunState<Validation>().scenes;
  // Adding each scene once lets Validate end when scenes name each other in a circle.
  if (!scenes.empty() && !std::ranges::count(scenes, field.root_)) scenes.push_back(field.root_);
}
