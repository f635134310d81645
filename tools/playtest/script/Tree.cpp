/*
 * Lists the nodes that can be seen, as an indented tree with positions, sizes and label texts. A
 * first pass marks each visible graphic and all nodes from its own up to the root. A second pass
 * walks down from the roots and prints what is marked.
 */
#include "tools/playtest/script/Tree.h"

#include <cmath>
#include <set>

#include "engine/host/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/walk/SceneWalk.h"
#include "tools/playtest/script/Target.h"

namespace {

// What is visible: graphics, and the nodes at and above them.
using Shown = std::set<const SceneObject*>;

bool IsVisible(const PlacedGraphic& placed) {
  // Grown, since a label without a size shows all the same.
  Rect seen = placed.toScreen.Bounds(placed.rect).Grown(Vec2(0.01f));
  seen = seen.Intersection({Vec2(0), Application::ScreenSize()});
  // A graphic wholly outside its clip counts as unseen, even when it is on the screen.
  if (placed.clip) seen = seen.Intersection(placed.clip->rect);
  return placed.alpha * placed.graphic->color.a > 0 && !seen.IsEmpty();
}

std::string Quoted(const Text& label) {
  std::string line;
  // Prints the text that Markup leaves, with line breaks escaped so that each node keeps to one
  // line.
  for (char byte : Markup::Parse(label.text, {.richText = label.richText}).text) {
    line += byte == '\n' ? "\\n" : std::string(1, byte);
  }
  return fmt::format("  \"{}\"", line);
}

void Describe(const Node& node, int depth, const Shown& shown, std::string& lines) {
  // Skipping the children too loses nothing, since every ancestor of a visible graphic is marked.
  if (!shown.contains(&node)) return;
  const Rect bounds = LocalToScreen(&node).Bounds(node.OwnRect());
  // The top left corner, as the screen's y grows upwards. Flipped, it is in the same pixels that
  // scripts use for targets.
  const Vec2 corner = FlipY({bounds.min.x, bounds.max.y});
  const Text* label = node.Get<Text>();
  lines += fmt::format("{}{}  {},{} {:.0f}x{:.0f}{}\n", std::string(2 * depth, ' '), node.name,
                       std::lround(corner.x), std::lround(corner.y), bounds.Size().x,
                       bounds.Size().y, shown.contains(label) ? Quoted(*label) : "");
  for (const Node* child : node.Children()) Describe(*child, depth + 1, shown, lines);
}

}  // namespace

std::string DescribeVisibleNodes() {
  Shown shown;
  for (const PlacedGraphic& placed : WalkScene()) {
    if (!IsVisible(placed)) continue;
    shown.insert(placed.graphic);
    for (const Node* node = placed.graphic->node(); node; node = node->Parent()) shown.insert(node);
  }
  std::string lines;
  for (const Node* root : Scene::Roots()) Describe(*root, 0, shown, lines);
  return lines;
}
