/*
 * Builds a tree of nodes in two passes: AddNode and AddChildren first create every node and attach
 * its components, then Build reads the components' fields. The root stays inactive throughout, and
 * Release decides whether it wakes. Nodes and builder share the tree of origins, which later
 * serves links and copies.
 */
#include "engine/templates/building/TreeBuilder.h"

#include "engine/scene/SceneGraph.h"
#include "engine/templates/building/NodeKeys.h"
#include "engine/templates/loading/Merge.h"

namespace {

void ReadFields(Component& component, const SceneValue& value) {
  bool enabled = component.Enabled();
  FieldList fields = component.sceneBindings.AllFields();
  fields.Add("enabled", enabled);
  FieldSource(value, value.key, component.node()).ReadInto(fields);
  // Applied last, when the component has all its fields.
  component.SetEnabled(enabled);
}

}  // namespace

TreeBuilder::TreeBuilder(std::shared_ptr<const SceneValue> scene) {
  // The pointer must be taken before the next line moves `scene` away.
  tree_->root.definition = scene.get();
  tree_->source = std::move(scene);
}

TreeBuilder::TreeBuilder(const std::shared_ptr<const NodeOrigin>& original) {
  tree_->root.definition = original->definition;
  tree_->root.parent = original->parent;
  // Holding the original also keeps its ancestors' origins alive, to which `parent` points.
  tree_->source = original;
}

TreeBuilder::~TreeBuilder() {
  if (!released_ && tree_->root.node) SceneGraph::Current().Free(tree_->root.node);
}

// Fields are read once every node and component that they may link to is there.
void TreeBuilder::Build(Node* parent) {
  AddNode(tree_->root, parent);
  for (const Unread& unread : unread_) ReadFields(*unread.component, *unread.fields);
}

Node* TreeBuilder::Release(bool wake) {
  released_ = true;
  Node* root = tree_->root.node;
  root->SetActive(wake && rootIsActive_);
  return root;
}

void TreeBuilder::AddNode(NodeOrigin& origin, Node* parent) {
  origin.name = NameOfNode(*origin.definition);
  Node* node = Node::Create(std::string(origin.name), parent, false);
  origin.node = node;
  // Shares ownership of the whole tree but points to this node's origin, so one surviving node
  // keeps all of them valid.
  node->origin = {tree_, &origin};

  const bool active = ReadNodeKeys(*origin.definition, *node);
  if (&origin == &tree_->root) {
    rootIsActive_ = active;
  } else {
    node->SetActive(active);
  }
  for (const SceneValue& entry : origin.definition->items) {
    if (!IsComponentKey(entry.key)) continue;
    std::unique_ptr<Component> component(ComponentRegistry::Find(entry.key)());
    unread_.push_back({node->Attach(std::move(component)), &entry});
  }
  AddChildren(origin);
}

void TreeBuilder::AddChildren(NodeOrigin& origin) {
  const SceneValue* children = origin.definition->Find("children");
  if (!children) return;
  for (const SceneValue& child : children->items) {
    origin.children.push_back({.definition = &child, .parent = &origin});
  }
  // A second loop, because adding to the vector may move its elements, while AddNode hands out
  // their addresses.
  for (NodeOrigin& child : origin.children) AddNode(child, origin.node);
}
