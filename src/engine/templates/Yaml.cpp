/*
 * Turns the tree that yaml-cpp parses into SceneValues, each marked with its file and line.
 * Convert and AddEntry call each other down the tree, and the first fault ends the reading. The
 * raw text is kept at hand because the parser alone cannot tell "~" from a missing value.
 */
#include "engine/templates/Yaml.h"

#include <yaml-cpp/yaml.h>

namespace {

using Kind = SceneValue::Kind;

// An alias inside its own anchor would otherwise nest for ever.
constexpr int kMaxDepth = 100;

class Reader {
 public:
  Reader(const std::string& yaml, const std::string& file)
      : yaml_(yaml), file_(std::make_shared<const std::string>(file)) {}

  SceneValue Read() const {
    try {
      const YAML::Node root = YAML::Load(yaml_);
      return root.IsNull() ? At({}) : Convert(root, root.Mark(), 0);
    } catch (const YAML::Exception& error) {
      At(error.mark).Fail("not valid YAML: " + error.msg);
    }
  }

 private:
  // The parser counts lines from 0, people from 1.
  SceneValue At(const YAML::Mark& mark) const { return {.file = file_, .line = mark.line + 1}; }

  SceneValue Convert(const YAML::Node& node, const YAML::Mark& place, int depth) const {
    SceneValue value = At(place);
    // Checked before going any deeper, so the recursion ends at depth 101 at the latest.
    if (depth > kMaxDepth) value.Fail("nested too deeply");
    if (node.IsMap()) {
      for (const auto& entry : node) AddEntry(value, entry.first, entry.second, depth + 1);
    } else if (node.IsSequence()) {
      value.kind = Kind::List;
      for (const auto& item : node) value.items.push_back(Convert(item, item.Mark(), depth + 1));
    } else if (node.IsScalar()) {
      value.kind = Kind::Scalar;
      value.text = node.Scalar();
    } else if (IsTilde(node)) {
      value.kind = Kind::Removal;
    } else {
      value.Fail("expected a value: write {} for a map of defaults, and quote a text with # in it");
    }
    return value;
  }

  void AddEntry(SceneValue& map, const YAML::Node& key, const YAML::Node& node, int depth) const {
    if (!key.IsScalar()) At(key.Mark()).Fail("expected a plain word as the key");
    if (map.Find(key.Scalar())) At(key.Mark()).Fail("duplicate key '" + key.Scalar() + "'");
    // The value is placed at its key, so a fault in it is reported on the line where the key
    // stands, even if the value starts further down.
    map.Set(key.Scalar(), Convert(node, key.Mark(), depth));
  }

  // To the parser, "~" and a forgotten value are the same.
  bool IsTilde(const YAML::Node& node) const {
    // A mark without a position holds -1, which becomes a huge size_t and fails the bounds check
    // below.
    const size_t position = node.Mark().pos;
    return position < yaml_.size() && yaml_[position] == '~';
  }

  // Only a reference, so the text must outlive the Reader.
  const std::string& yaml_;
  std::shared_ptr<const std::string> file_;
};

}  // namespace

SceneValue ParseYaml(const std::string& yaml, const std::string& file) {
  return Reader(yaml, file).Read();
}
