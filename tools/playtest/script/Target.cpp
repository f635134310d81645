/*
 * Finds the point on the screen that a script's word means. Parse splits the word into a pixel or
 * a name with an optional index, plus an optional offset. Locate then flips the pixel, or looks
 * the name up among the level's fields and after that among the scene's nodes, and takes the
 * object's centre. The lookup uses the scene as it is at the time of the call.
 */
#include "tools/playtest/script/Target.h"

#include <regex>
#include <tuple>

#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/walk/SceneWalk.h"

namespace {

// The objects that a field links to; none when there is no such field.
std::vector<SceneObject*> LinksOf(Component* level, const std::string& name) {
  if (!level) return {};
  FieldList fields;
  for (const auto& describe : level->sceneBindings.fields) describe(fields);
  for (const FieldList::Field& field : fields.All()) {
    if (field.name == name) return field.links(field.address);
  }
  return {};
}

// A path need not begin at a root, and may leave out nodes between those that it names.
bool IsAtPath(const Node* node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == path.npos) return node->name == path;
  if (node->name != path.substr(slash + 1)) return false;
  for (const Node* above = node->Parent(); above; above = above->Parent()) {
    // The last part must be the node's own name, and the rest may match at any ancestor:
    // "PopPause/Close" finds a Close that sits several levels below PopPause.
    if (IsAtPath(above, path.substr(0, slash))) return true;
  }
  return false;
}

const Node* FindNode(const std::string& path) {
  const std::vector<PlacedGraphic> graphics = WalkScene();
  const auto rank = [&](const Node* node) {
    // The height is one more than the index of the last graphic, in walking order, that the node
    // holds, or 0 if it holds none. Being active outweighs it in the tuple.
    size_t height = graphics.size();
    while (height > 0 && !node->Holds(graphics[height - 1].graphic->node())) --height;
    return std::tuple(node->ActiveInHierarchy(), height);
  };
  const Node* best = nullptr;
  for (Node* root : Scene::Roots()) {
    for (const Node* node : root->Subtree(true)) {
      // With >=, the later node wins among equals.
      if (IsAtPath(node, path) && (!best || rank(node) >= rank(best))) best = node;
    }
  }
  return best;
}

const SceneObject* FindObject(const Target& target, Component* level) {
  const std::vector<SceneObject*> links = LinksOf(level, target.name);
  if (target.index) {
    // An index can only mean a field, so there is no falling back to nodes.
    if (*target.index < links.size() && links[*target.index]) return links[*target.index];
    throw std::runtime_error(
        fmt::format("the running level has nothing at {}[{}]", target.name, *target.index));
  }
  // A field with several links is ambiguous without an index, so the name is then tried as a
  // node's.
  if (links.size() == 1 && links.front()) return links.front();
  if (const Node* node = FindNode(target.name)) return node;
  throw std::runtime_error(
      fmt::format("no node, and no link of the running level, is named '{}'", target.name));
}

}  // namespace

Target Target::Parse(const std::string& word) {
  static const std::string kPair = R"((-?\d{0,6}\.?\d{1,6}),(-?\d{0,6}\.?\d{1,6}))";
  // Groups 1 and 2 are the pixel, 3 the name, 4 the index, 5 and 6 the offset. The lookahead lets
  // a minus sign start the offset without a plus: "theSun-10,5" is theSun moved by -10,5. The name
  // is matched lazily, to leave the index and offset to their own groups.
  static const std::regex kForm("(?:" + kPair + R"(|([^,\[]+?)(?:\[(\d{1,6})\])?))" +
                                R"((?:(?:\+|(?=-)))" + kPair + ")?");
  std::smatch parts;
  if (!std::regex_match(word, parts, kForm)) {
    throw std::invalid_argument(
        fmt::format("expected a target like 360,640 or theSun+0,300, not '{}'", word));
  }
  Target target{.name = parts[3]};
  if (parts[1].matched) target.pixel = Vec2(std::stof(parts[1]), std::stof(parts[2]));
  if (parts[4].matched) target.index = std::stoul(parts[4]);
  if (parts[5].matched) target.offset = Vec2(std::stof(parts[5]), std::stof(parts[6]));
  return target;
}

Vec2 Target::Locate(Component* level) const {
  // Offsets count y downwards and the screen upwards, hence the -1. On 1440 x 2560 the scale is 2,
  // so "+0,300" moves the point by -600. Only the offset is scaled, not a given pixel.
  const Vec2 shift = offset * Vec2(1, -1) * ScreenScale();
  if (pixel) return FlipY(*pixel) + shift;
  const SceneObject* object = FindObject(*this, level);
  return LocalToScreen(object).Point(object->OwnRect().Centre()) + shift;
}

float ScreenScale() {
  const Vec2 ratio = Application::ScreenSize() / Vec2(720, 1280);
  // The tighter side decides: 1080 x 2400 gives 1.5 and 1.875, so 1.5.
  return std::min(ratio.x, ratio.y);
}

Vec2 FlipY(Vec2 point) { return {point.x, Application::ScreenSize().y - point.y}; }
