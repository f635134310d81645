/*
 * Implements name, tag and path look-ups, path texts and bulk child operations on the node tree.
 * Every entry point turns its SceneObject into a node first, mostly through NodeOf, which throws
 * on null. The name and tag searches pass a small match function to the shared walks, which stop
 * at the first non-null result. Code that runs callbacks or detaches nodes works on copies of the
 * child lists.
 */
#include "core/extensions/Hierarchy.h"

#include "core/text/Split.h"
#include "engine/base/Debug.h"

namespace CommonExtensions {
namespace {

// Typed on purpose: the walks deduce their result type from this argument, and a bare nullptr
// would deduce std::nullptr_t.
constexpr Node* kNone = nullptr;

Node* IfNamed(Node* node, std::string_view name) { return node->name == name ? node : nullptr; }
Node* IfTagged(Node* node, std::string_view tag) { return node->tag == tag ? node : nullptr; }

// Passes over a child that is about to be destroyed.
Node* LiveChild(const Node* parent, std::string_view name) {
  // After RemoveAllChild without isImmediate, a destroyed child can still be listed here. GetChild
  // would otherwise return it, or build below it, and lose the result at the end of the frame.
  for (Node* child : parent->Children()) {
    if (child->name == name && !child->IsDoomed()) return child;
  }
  return nullptr;
}

// Recurses to the top first, then appends names on the way back. maxLevels counts the names kept:
// 2 for C in A/B/C gives "B/C".
std::string PathUpFrom(const Node* node, size_t maxLevels) {
  if (!node) return "";
  if (!node->Parent() || maxLevels == 1) return node->name;
  return PathUpFrom(node->Parent(), maxLevels - 1) + "/" + node->name;
}

}  // namespace

Node* NodeOf(const SceneObject* object) {
  if (!object) ThrowEmptyRef();
  return object->node();
}

Node* FindChild_ByName(const SceneObject* trans, std::string_view Name) {
  return BFSVisit(trans, IfNamed, Name, kNone);
}

Node* FindChild_ByTag(const SceneObject* trans, std::string_view tagName) {
  return BFSVisit(trans, IfTagged, tagName, kNone);
}

Node* FindChildGameObjectByName(const SceneObject* parent, std::string_view childName) {
  return DFSVisit(parent, IfNamed, childName, kNone);
}

Node* GetChildByName(const SceneObject* trans, std::string_view name, bool /*recursive*/,
                     bool includeInactive) {
  const Node* parent = NodeOf(trans);
  if (!includeInactive && !parent->ActiveSelf()) return nullptr;
  // Starting at each child keeps `trans` itself from matching, which the depth-first search would
  // otherwise test first.
  for (const Node* child : parent->Children()) {
    if (Node* match = FindChildGameObjectByName(child, name)) return match;
  }
  return nullptr;
}

bool GetChild(Node* root, std::string_view pathName, bool createNew, Node*& result) {
  result = root;
  if (!root || pathName.empty()) return false;
  Node* current = root;
  for (const std::string& name : SplitText(pathName, '/')) {
    Node* child = LiveChild(current, name);
    if (!child && !createNew) return false;
    current = child ? child : Node::Create(name, current);
  }
  result = current;
  return true;
}

std::string GetFullPath(const SceneObject* current, bool appendSlashAtLast) {
  const std::string path = PathUpFrom(NodeOf(current), SIZE_MAX);
  // If nothing but slashes is left, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // result is empty.
  return appendSlashAtLast ? path + "/" : path.substr(0, path.find_last_not_of('/') + 1);
}

std::string _GetFullPath(const SceneObject* current) {
  // Starts at the parent, so a root node gives an empty text.
  return PathUpFrom(NodeOf(current)->Parent(), 100);
}

void _ForeachChild(const SceneObject* parent, const std::function<void(Node*)>& setter) {
  if (!parent || !setter) return;
  for (Node* child : std::vector<Node*>(parent->node()->Children())) setter(child);
}

void _ForeachAllSub(const SceneObject* parent, const std::function<bool(Node*)>& setter) {
  if (!parent) return Debug::Error("ForeachAllSub-NoParent");
  if (!setter) return Debug::Error("ForeachAllSub-NoSetter");
  if (parent->node()->Children().empty()) return Debug::Error("ForeachAllSub-NoChild");
  for (std::vector<Node*> stack{parent->node()}; !stack.empty();) {
    const std::vector<Node*> children = stack.back()->Children();
    stack.pop_back();
    for (Node* child : children) {
      // Pushed before the setter is asked, so a child that stops the loop still has its own
      // descendants visited. With children X, Y, Z and true for Y, only Z and what is below it are
      // skipped.
      stack.push_back(child);
      if (setter(child)) break;
    }
  }
}

void RemoveAllChild(const SceneObject* t, const Node* exclude, bool isImmediate) {
  // Must be a copy: SetParent(nullptr) below takes nodes out of the live list during the loop.
  const std::vector<Node*> children = NodeOf(t)->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child == exclude) continue;
    (*child)->Destroy();
    if (!isImmediate) continue;
    (*child)->SetActive(false);
    (*child)->SetParent(nullptr);
  }
}

}  // namespace CommonExtensions
